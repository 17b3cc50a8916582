// The teacher's page: a lesson chosen in a form, read by the models as the
// student's page reads it from its address, and handed out as a link (text
// and QR code), as the desktop's command line, and as SCORM packages for a
// learning platform, made here in the browser. Below, what this site's
// server sends that the student's page needs.
import { lessonBridge, startModule, useCatalogue } from './bridge.js';
import { catalogue, fetchCatalogue, files, language, readCatalogue, tr, trFill, useTexts } from './catalogue.js';
import { checkServer } from './hosting.js';
import { zipOf } from './zip.js';

// What the build gives the page: the files of a package, its manifests with
// the lesson left open, and the hosting rules.
const kit = JSON.parse(document.getElementById('kit').textContent);
// A lesson's settings as the build took them from the models: the types with
// their screens' captions, the ranges, the spans of test and pass.
const lessonForm = JSON.parse(document.getElementById('lesson-form').textContent);
const root = document.documentElement;
// Only the page's tests set this, before the page loads.
const testHook = window.__quillfenTestHook || null;
const byId = (id) => document.getElementById(id);

function element(tag, attributes = {}, ...children) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
    made.append(...children);
    return made;
}

const field = (id, caption, control, hint) => element('p', { class: 'field' },
    element('label', { for: id }, caption), control, ...(hint ? [element('span', { class: 'hint', id: `${id}-hint` }, hint)] : []));

// The form: each control named as the address names its value.
function makeForm() {
    const options = (pairs, chosen) => pairs.map(([value, caption]) => {
        const option = element('option', { value }, caption);
        option.selected = value === chosen;
        return option;
    });
    const displayNames = (code) => {
        try {
            return new Intl.DisplayNames([code], { type: 'language' }).of(code) || code;
        } catch (error) {
            return code;
        }
    };
    const shipped = ['en', ...Object.keys(files).map((file) => /^locale\/(\w+)\.mo$/.exec(file)?.[1]).filter(Boolean)];
    return element('form', { id: 'lesson-form' },
        field('lesson-type', tr('Practice screen'), element('select', { id: 'lesson-type', name: 'type' },
            ...options(lessonForm.types.map(([type, caption]) => [String(type), tr(caption)]), '1'))),
        field('lesson-range', tr('Numbers'), element('select', { id: 'lesson-range', name: 'range' },
            ...options(lessonForm.ranges.map((n) => [String(n), `0-${n}`]), '10'))),
        field('lesson-test', tr('Problems in the test'), element('input', { id: 'lesson-test', name: 'test', type: 'text',
            inputmode: 'numeric', value: '10', size: '4', 'aria-describedby': 'lesson-test-hint' }),
        trFill('{1} to {2}; empty: practice without a test', ...lessonForm.test)),
        field('lesson-pass', tr('Pass mark (%)'), element('input', { id: 'lesson-pass', name: 'pass', type: 'text',
            inputmode: 'numeric', size: '4', 'aria-describedby': 'lesson-pass-hint' }), trFill('{1} to {2}; empty: none', ...lessonForm.pass)),
        element('p', { class: 'field' }, element('input', { id: 'lesson-lock', name: 'lock', type: 'checkbox', value: '1' }),
            element('label', { for: 'lesson-lock' }, tr('Keep the student on this practice screen'))),
        element('p', { class: 'field' }, element('input', { id: 'lesson-readaloud', name: 'readaloud', type: 'checkbox', value: '1' }),
            element('label', { for: 'lesson-readaloud' }, tr('Read the problems aloud (the student turns it on and off with F2)'))),
        field('lesson-lang', tr('Language'), element('select', { id: 'lesson-lang', name: 'lang' },
            ...options([['', tr('The student\'s own')], ...shipped.map((code) => [code, displayNames(code)])], ''))));
}

// The lesson as the form gives it, read by the models, which write how it
// is handed out.
function readForm() {
    lessonBridge.clear();
    const form = byId('lesson-form');
    for (const name of ['type', 'range', 'test', 'pass']) {
        const value = form.elements[name].value.trim();
        if (value !== '') lessonBridge.value(name, value);
    }
    if (form.elements.lock.checked) lessonBridge.value('lock', '1');
    if (form.elements.lang.value) lessonBridge.value('lang', form.elements.lang.value);
    if (form.elements.readaloud.checked) lessonBridge.value('readaloud', '1');
    const reading = lessonBridge.read();
    return { ...reading, handout: reading.lesson && lessonBridge.handout() };
}

// The QR code of a text, drawn as SVG: a dark square for each dark module,
// inside a quiet zone of four modules.
function qrCode(text) {
    // qrcode: the QR code library's one name, from its own script.
    const code = qrcode(0, 'M');
    code.addData(text, 'Byte');
    code.make();
    const count = code.getModuleCount();
    const size = count + 8;
    const svgNs = 'http://www.w3.org/2000/svg';
    const svg = document.createElementNS(svgNs, 'svg');
    for (const [name, value] of Object.entries({ viewBox: `0 0 ${size} ${size}`, width: String(size * 5),
        height: String(size * 5), role: 'img', 'aria-label': tr('QR code of the link'), 'shape-rendering': 'crispEdges' })) {
        svg.setAttribute(name, value);
    }
    const background = document.createElementNS(svgNs, 'rect');
    for (const [name, value] of Object.entries({ width: String(size), height: String(size), fill: '#fff' })) {
        background.setAttribute(name, value);
    }
    let path = '';
    for (let row = 0; row < count; row += 1) {
        for (let column = 0; column < count; column += 1) {
            if (code.isDark(row, column)) path += `M${column + 4} ${row + 4}h1v1h-1z`;
        }
    }
    const modules = document.createElementNS(svgNs, 'path');
    modules.setAttribute('d', path);
    modules.setAttribute('fill', '#000');
    svg.append(background, modules);
    return svg;
}

// The package made from the site's own files and offered as a download.
async function download(version, made, button) {
    const status = byId('package-status');
    button.disabled = true;
    status.textContent = tr('Making the package...');
    try {
        const entries = [['imsmanifest.xml', new TextEncoder().encode(lessonBridge.manifest(kit.manifests[version]))]];
        for (const file of kit.packageFiles) {
            const response = await fetch(new URL(file, location.href), { cache: 'no-cache' });
            if (!response.ok) throw new Error(`${file}: ${response.status}`);
            entries.push([file, new Uint8Array(await response.arrayBuffer())]);
        }
        const name = `${made.handout.packageName}-scorm${version.replace('.', '')}.zip`;
        const archive = zipOf(entries);
        if (testHook?.download) {
            // A test of the page takes the package itself, in any browser.
            testHook.download(name, archive);
        } else {
            const link = element('a', { href: URL.createObjectURL(archive), download: name });
            document.body.append(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        }
        status.textContent = tr('The package has been made.');
    } catch (error) {
        status.textContent = tr('The package could not be made: a file of this site could not be read.');
        console.warn(error);
    } finally {
        button.disabled = false;
    }
}

// The lesson as the form now gives it, shown in every form it is handed out in.
let made = null;
function show() {
    made = readForm();
    const problems = byId('lesson-problems');
    problems.replaceChildren(...made.problems.map((problem) =>
        element('li', {}, `${problem.name}=${problem.value}: ${problem.why}`)));
    problems.hidden = made.problems.length === 0;
    byId('lesson-out').hidden = !made.lesson;
    if (!made.lesson) return;
    const link = new URL(`?${made.handout.parameters}`, new URL('./', location.href)).href;
    byId('lesson-described').textContent = made.lesson.described;
    byId('lesson-link').value = link;
    byId('lesson-open').href = link;
    byId('lesson-qr').replaceChildren(qrCode(link));
    byId('lesson-command').textContent = made.handout.commandLine;
    root.dataset.lesson = made.handout.parameters;
}

function makePage() {
    const main = byId('teacher');
    const heading = (level, id, text) => element(`h${level}`, { id }, text);
    const copy = element('button', { id: 'lesson-copy', type: 'button' }, tr('Copy'));
    const packages = ['1.2', '2004'].map((version) => element('button', { type: 'button', id: `scorm-${version.replace('.', '')}` },
        version === '1.2' ? tr('SCORM 1.2 package') : tr('SCORM 2004 package')));
    main.replaceChildren(
        heading(1, 'teacher-title', tr('Make a lesson')),
        element('p', {}, tr('Choose the lesson, then hand it out: the link opens Quillfen 1 ready in any browser, the command line starts the desktop program the same way, and a package puts it into a learning platform, which records the test\'s score.')),
        makeForm(),
        element('div', { id: 'lesson-faults', role: 'alert' }, element('ul', { id: 'lesson-problems', hidden: '' })),
        element('section', { id: 'lesson-out', 'aria-labelledby': 'lesson-out-title' },
            heading(2, 'lesson-out-title', tr('The lesson')),
            element('p', { id: 'lesson-described' }),
            heading(3, 'link-title', tr('Link')),
            element('p', { class: 'link-line' }, element('input', { id: 'lesson-link', type: 'text', readonly: '',
                'aria-labelledby': 'link-title' }), copy, element('a', { id: 'lesson-open', href: './' }, tr('Open'))),
            element('div', { id: 'lesson-qr' }),
            heading(3, 'command-title', tr('Desktop program')),
            element('p', {}, element('code', { id: 'lesson-command' })),
            heading(3, 'package-title', tr('Learning platform (SCORM)')),
            element('p', {}, tr('Upload a package as a SCORM activity (in Moodle: Add an activity, SCORM package). The platform records each student\'s first test of a launch: its score and whether it passed.')),
            element('p', { class: 'buttons' }, ...packages),
            element('p', { id: 'package-status', role: 'status' })),
        element('section', { id: 'server', 'aria-labelledby': 'server-title' },
            heading(2, 'server-title', tr('This site\'s server')),
            element('p', { id: 'server-summary', role: 'status' }, tr('Checking...')),
            element('ul', { id: 'server-problems', hidden: '' })));
    byId('lesson-form').addEventListener('input', show);
    byId('lesson-form').addEventListener('submit', (event) => event.preventDefault());
    copy.addEventListener('click', async () => {
        const line = byId('lesson-link');
        try {
            await navigator.clipboard.writeText(line.value);
        } catch (error) {
            line.select();
        }
    });
    packages.forEach((button, i) => button.addEventListener('click', () => download(['1.2', '2004'][i], made, button)));
}

async function serverReport() {
    const summary = byId('server-summary');
    try {
        const problems = await checkServer(kit.hosting);
        summary.textContent = problems.length
            ? tr('The server does not yet send everything the student\'s page needs:')
            : tr('The server sends every header and type the student\'s page needs.');
        byId('server-problems').replaceChildren(...problems.map((problem) => element('li', {}, problem)));
        byId('server-problems').hidden = problems.length === 0;
    } catch (error) {
        summary.textContent = tr('The server could not be asked.');
    }
    root.dataset.server = 'checked';
}

async function start() {
    // The page's texts: its own catalogue's, and the program's it shares
    // (the screens' captions, the lesson described).
    const [bytes, own] = await Promise.all([catalogue, fetchCatalogue('teacher-')]);
    useTexts(new Map([...readCatalogue(bytes), ...readCatalogue(own)]));
    try {
        await startModule((path) => files[path] || path);
    } catch (error) {
        byId('teacher').textContent = tr('This page needs a browser that runs WebAssembly.');
        return;
    }
    if (bytes && useCatalogue(language, bytes)) root.lang = language;
    document.title = `${tr('Make a lesson')} - Quillfen 1`;
    makePage();
    show();
    root.dataset.ready = 'yes';
    serverReport();
}

start();
