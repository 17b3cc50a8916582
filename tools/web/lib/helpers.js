// What the checks do with a tab of any engine: wait for the page, answer
// its message boxes, go through its menus and screens, play a problem; and
// the options of their command lines.
'use strict';
const fs = require('fs');
const path = require('path');
const { setTimeout: sleep } = require('timers/promises');
const { root } = require('./server.js');

const engines = ['chromium', 'firefox', 'webkit'];

// Polls fn(arg) in the tab until it gives a true value; that value.
async function waitFor(tab, fn, arg, timeout = 5000, what = 'the page') {
    const started = Date.now();
    for (;;) {
        const value = await tab.evaluate(fn, arg);
        if (value) return value;
        if (Date.now() - started > timeout) throw new Error(`${what} did not come within ${timeout} ms`);
        await sleep(20);
    }
}

// Waits until the page has started: its module loaded and its first screen shown.
const ready = (tab, what = 'the page') =>
    waitFor(tab, () => document.documentElement.dataset.ready === 'yes', null, 20000, what);

// The message boxes of a check, each answered OK: their texts, until the
// page is idle again or the result opens.
async function answerMessages(tab) {
    const texts = [];
    for (;;) {
        const now = await waitFor(tab, () => {
            if (document.getElementById('result')?.open) return { result: true };
            const box = document.getElementById('message');
            if (box.open) return { text: document.getElementById('message-text').textContent };
            return document.documentElement.dataset.idle === 'yes' ? { idle: true } : null;
        }, null, 10000, 'a message box, the result or the end of the check');
        if (now.result || now.idle) return texts;
        texts.push(now.text);
        await tab.click('#message-ok');
        // Closed, or another box in its place at once.
        await waitFor(tab, (text) => !document.getElementById('message').open
            || document.getElementById('message-text').textContent !== text, now.text, 5000, 'the box to close');
    }
}

// A text's translation in a language's catalogues (po/LANGUAGE.po, and the
// teacher's page's po/teacher/LANGUAGE.po), as the page shows it; an error
// when neither has one.
function translated(language, text) {
    const quoted = JSON.stringify(text).replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    for (const file of [`${language}.po`, `teacher/${language}.po`]) {
        const po = fs.readFileSync(path.join(root, 'po', file), 'utf8');
        const found = new RegExp(`^msgid ${quoted}\\nmsgstr (".+")$`, 'm').exec(po);
        if (found) return JSON.parse(found[1]);
    }
    throw new Error(`neither po/${language}.po nor po/teacher/${language}.po translates ${text}`);
}

// In page, before its own scripts: the bridge's test hook, for known draws
// (served.initScript(testHook)).
function testHook() {
    window.__quillfenTestHook = {};
}

// One Type 1 problem of a page with the test hook drawn with known numbers, stepped and checked: solved by
// subtracting A, or not, by adding A.
async function lessonProblem(tab, solve) {
    await tab.evaluate(() => [0.35, 0.55, 0.1, 0.1].forEach((v) => window.__quillfenTestHook.bridge.random(v)));
    const control = (name) => `section.window[data-screen="frmType1"] [data-control="${name}"]`;
    await tab.click(control('cmdNextProblem'));
    const a = (await tab.evaluate(() => window.__quillfenTestHook.bridge.drill())).ValueA;
    await tab.click(`${control(solve ? 'Option2' : 'Option1')} input`);
    await tab.fill(`${control('Text4')}`, String(a));
    await tab.fill(`${control('Text5')}`, String(a));
    await tab.click(control('cmdDo'));
    await waitFor(tab, (s) => !document.querySelector(s).disabled, control('cmdCheck'), 5000, 'Check Answer');
    await tab.click(control('cmdCheck'));
}

// Presses a command of the menu bar as a student does, opening its drop-down
// first when it sits in a closed one; an error text when there is no such command.
async function clickMenu(tab, name) {
    const where = await tab.evaluate((command) => {
        const item = document.querySelector(`#menu button[data-menu="${CSS.escape(command)}"]`);
        if (!item) return null;
        const list = item.closest('.drop-down');
        return { parent: list && list.hidden ? list.previousElementSibling.dataset.menu : '' };
    }, name);
    if (!where) return `expected menu command ${name} on the menu bar, found it missing`;
    if (where.parent) await tab.click(`#menu button[data-menu="${where.parent}"]`);
    await tab.click(`#menu button[data-menu="${name}"]`);
    return null;
}

// The options of a command line: --browser NAME (chromium when absent),
// --size WxH (the viewport), --touch (a touch screen); and the other arguments.
function browserOption(argv) {
    const args = [];
    const options = { engine: 'chromium', viewport: undefined, touch: false };
    for (let i = 0; i < argv.length; ++i) {
        const [name, inline] = argv[i].split('=');
        const value = () => (inline !== undefined ? inline : argv[++i]);
        if (name === '--browser') options.engine = value();
        else if (name === '--size') {
            const [width, height] = String(value()).split('x').map(Number);
            if (!(width > 0 && height > 0)) throw new Error('--size takes WIDTHxHEIGHT, as 360x640');
            options.viewport = { width, height };
        } else if (name === '--touch') options.touch = true;
        else args.push(argv[i]);
    }
    if (!engines.includes(options.engine)) {
        throw new Error(`--browser takes one of ${engines.join(', ')}, not ${options.engine}`);
    }
    return { ...options, args };
}

// Every screen of the page, reached from the one before by its menu
// commands (those the menu bar offers at the time): the screen's name, the
// commands, a button to press once it is shown, and the name of its picture.
const screens = [
    ['frmWelcome', []],
    ['frmType1', ['mnuType1']],
    // The same screen with a problem drawn: the front page's picture.
    ['frmType1', [], 'cmdNextProblem', 'frmType1-problem'],
    ['frmType2', ['mnuExit', 'mnuType2']],
    ['frmtype3', ['mnuExit', 'mnuType3']],
    ['frmtype4A', ['mnuExit', 'mnuType4']],
    ['frmHelp2', ['mnuExit', 'mnuType2', 'mnuHelp1']],
    ['frmhelp', ['mnuExit', 'mnuExit', 'mnuHelp', 'mnuGen']],
    ['frmHelp1A', ['mnuExit', 'mnuHelp', 'mnuSolution']],
    ['frmAbout', ['mnuExit', 'mnuAbout']],
];

// Goes on to the next of `screens` and waits until it is shown and the page idle.
async function visit(tab, [name, commands, button]) {
    for (const command of commands) {
        const present = await tab.evaluate((c) => !!document.querySelector(`#menu button[data-menu="${c}"]`), command);
        if (present) await clickMenu(tab, command);
    }
    await waitFor(tab, (n) => document.querySelector('section.window.active')?.dataset.screen === n &&
        document.documentElement.dataset.idle === 'yes', name, 5000, name);
    if (button) {
        const control = `section.window[data-screen="${name}"] [data-control="${button}"]`;
        await tab.click(control);
        await waitFor(tab, (c) => document.querySelector(c).disabled, control, 5000, `${button} pressed`);
    }
}

module.exports = {
    engines, screens, waitFor, ready, visit, clickMenu, browserOption, answerMessages, lessonProblem, testHook, translated,
};
