// Reads scenario files into lines of words, with the same rules as the
// desktop runner: quoted strings with their escapes, # comments, and the
// arguments each command takes.
'use strict';

const escapes = { '"': '"', '\\': '\\', r: '\r', n: '\n', t: '\t', 0: '\0' };

function tokenize(line) {
    const words = [];
    let i = 0;
    const blank = (c) => c === ' ' || c === '\t' || c === '\r';
    while (i < line.length) {
        const c = line[i];
        if (blank(c)) {
            ++i;
        } else if (c === '#') {
            break;
        } else if (c === '"') {
            let text = '';
            let closed = false;
            ++i;
            while (i < line.length) {
                const d = line[i++];
                if (d === '"') {
                    closed = true;
                    break;
                }
                if (d === '\\' && i < line.length) {
                    const e = line[i++];
                    text += e in escapes ? escapes[e] : `\\${e}`;
                } else {
                    text += d;
                }
            }
            if (!closed) throw new Error('a quoted string is not closed');
            if (i < line.length && !blank(line[i])) throw new Error('a quoted string must be followed by a blank');
            words.push({ text, quoted: true });
        } else {
            let text = '';
            while (i < line.length && !blank(line[i]) && line[i] !== '#') {
                if (line[i] === '"') throw new Error('a word may not hold a quote');
                text += line[i++];
            }
            words.push({ text, quoted: false });
        }
    }
    return words;
}

const numberPattern = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;
const isNumber = (text) => numberPattern.test(text) && Number.isFinite(Number(text));

const kinds = {
    word: (t) => (t.quoted ? 'a name is expected, not a quoted string' : null),
    quoted: (t) => (t.quoted ? null : `a quoted string is expected, not ${t.text}`),
    yesno: (t) => (!t.quoted && (t.text === 'yes' || t.text === 'no') ? null : `yes or no is expected, not ${t.text}`),
    number: (t) => (!t.quoted && isNumber(t.text) ? null : `a number is expected, not ${t.text}`),
    numberOrQuoted: (t) => (t.quoted || isNumber(t.text) ? null : `a number or a quoted string is expected, not ${t.text}`),
    key: (t) => (!t.quoted && (t.text === 'Enter' || t.text === 'Escape') ? null : `Enter or Escape is expected, not ${t.text}`),
    registryType: (t) => (!t.quoted && (t.text === 'sz' || t.text === 'dword') ? null : `sz or dword is expected, not ${t.text}`),
};

// [argument kinds, the last repeats, zero repetitions allowed]
const commands = {
    menu: [['word']], click: [['word']], type: [['word', 'quoted']], key: [['key']],
    close: [['word']], activate: [['word']], rnd: [['number'], true],
    registry: [['quoted', 'quoted', 'registryType', 'quoted']], file: [['quoted']],
    expect: [['word', 'quoted']], 'expect-caption': [['word', 'quoted']],
    'expect-enabled': [['word', 'yesno']], 'expect-visible': [['word', 'yesno']],
    'expect-checked': [['word', 'yesno']], 'expect-focus': [['word']],
    'expect-state': [['word', 'numberOrQuoted']], 'expect-open': [['word', 'yesno']],
    'expect-active': [['word']], 'expect-menu': [['quoted'], true, true],
    'expect-message': [['quoted']], 'expect-beep': [[]], 'expect-started': [['quoted']],
    'expect-opened': [['quoted']], 'expect-no-event': [[]],
};

function checkLine(words) {
    const command = words[0].text;
    if (words[0].quoted || !(command in commands)) return `unknown command ${command}`;
    const [args, repeat, none] = commands[command];
    const given = words.length - 1;
    const fits = repeat ? given >= (none ? args.length - 1 : args.length) : given === args.length;
    if (!fits) return `${command} takes ${args.length} argument(s)`;
    for (let i = 0; i < given; ++i) {
        const error = kinds[args[Math.min(i, args.length - 1)]](words[i + 1]);
        if (error) return `${command}: ${error}`;
    }
    if (command === 'rnd') {
        for (const word of words.slice(1)) {
            const value = Number(word.text);
            if (!(value >= 0 && value < 1)) return `rnd takes numbers in [0, 1), not ${word.text}`;
        }
    }
    if (command === 'registry' && words[3].text === 'dword' &&
        !(/^\d+$/.test(words[4].text) && Number(words[4].text) <= 4294967295)) {
        return "a dword's data is a decimal number from 0 to 4294967295";
    }
    return null;
}

// { lines: [{ number, words }], lastLine } or { error: 'FILE:LINE: ...' }
function parse(fileName, content) {
    const lines = [];
    const texts = content.split('\n');
    if (texts.length && texts[texts.length - 1] === '') texts.pop();
    for (let index = 0; index < texts.length; ++index) {
        const number = index + 1;
        let words;
        try {
            words = tokenize(texts[index]);
        } catch (error) {
            return { error: `${fileName}:${number}: ${error.message}` };
        }
        if (!words.length) continue;
        const error = checkLine(words);
        if (error) return { error: `${fileName}:${number}: ${error}` };
        lines.push({ number, words });
    }
    return { lines, lastLine: texts.length };
}

module.exports = { parse };
