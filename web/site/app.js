// The page of Quillfen 1 as it starts: the module loaded, the student's
// language given to the models, the welcome screen shown (first the one
// kept from the last visit, while the module compiles), and each kind of
// the models' requests handed to the part of the page that answers it.
// What the page does after that is in the modules imported here.
import { act, chooseLayouts, layoutsInUse, onActed, onFocusNoted, onRequest, showKept, showStart } from './binder.js';
import { bridge, session, startModule, testBridge, useCatalogue } from './bridge.js';
import { catalogue, files, language, readCatalogue, textsInUse, tr, useTexts } from './catalogue.js';
import { blockedByPolicy, browserCanRun, fail } from './failure.js';
import { isCompact } from './fitting.js';
import { takeKeys } from './keyboard.js';
import { lessonAsked, showResult, takeLesson } from './lesson.js';
import { beep, showMessage } from './messages.js';
import { afterAction, inPlatform, startAttempt } from './platform.js';
import { showNotice, speak, speakPending, stopSpeaking, takeReadAloud } from './speech.js';
import { takeOverWhenSafe, watchForUpdates } from './updates.js';

const root = document.documentElement;
// The page's script runs: the note that stands in for it when it cannot
// load stays away.
root.dataset.script = 'yes';
// Only the scenario player sets this, before the page loads.
const testHook = window.__quillfenTestHook || null;

onRequest('message', (request) => showMessage(request.title, request.text));
onRequest('beep', beep);
onRequest('result', showResult);
onRequest('speak', (request) => { speak(request); });
onRequest('stop-speaking', stopSpeaking);
onRequest('notice', showNotice);
onFocusNoted(speakPending);
onRequest('link', (request) => {
    window.open(request.text, '_blank', 'noopener');
});
// A program the models start (System Info...) is only heard of by the player.
if (testHook) onRequest('start', (request) => testHook.startProgram(request.text));
onActed(afterAction);
takeKeys();

// The start: the welcome screen as this build shows it in this language,
// kept from the last visit, is shown while the module compiles (which a
// browser that keeps no compiled module, as WebKit, does at every visit);
// it answers once the module has started. The page takes it for nothing
// more than a picture: the module's own start replaces it.
const startKey = 'quillfen1 start';
const startName = () => `${files['quillfen1.wasm']} ${language} ${isCompact() ? 'compact' : 'desktop'}`;
let keptName = ''; // of the start shown, when one was
function showKeptStart() {
    try {
        const kept = JSON.parse(localStorage.getItem(startKey));
        chooseLayouts();
        // ?fresh-start: the module's start alone, for the figures.
        // A lesson starts on its own screen, which no kept start shows.
        if (!kept || kept.name !== startName() || testHook || lessonAsked()
            || /[?&]fresh-start\b/.test(location.search)) return;
        keptName = kept.name;
        useTexts(new Map(kept.texts));
        if (textsInUse().size) root.lang = language;
        showKept(kept.state, kept.layouts);
    } catch (error) {
        // Nothing kept, or no storage: the module's start alone.
        session.state = null;
    }
}
function keepStart() {
    try {
        localStorage.setItem(startKey, JSON.stringify({ name: startName(), state: session.state,
            layouts: layoutsInUse(), texts: [...textsInUse()] }));
    } catch (error) {
        // A browser that keeps nothing starts with the module alone.
    }
}

async function load() {
    if (!canRun) return fail('browser');
    if (typeof createQuillfen !== 'function') return fail('files');
    // Marks for the figures: where the start-up's time goes.
    performance.mark('quillfen1 script');
    try {
        // The one-file edition carries the module in its script.
        const wasmFile = files['quillfen1.wasm'];
        await startModule((path) => files[path] || path, /\.wasm$/.test(wasmFile || '') ? wasmFile : null);
        performance.mark('quillfen1 module');
    } catch (error) {
        return fail(blockedByPolicy(error) ? 'policy' : 'files', error);
    }
    const bytes = await catalogue;
    useTexts(readCatalogue(bytes));
    if (bytes && useCatalogue(language, bytes)) {
        root.lang = language;
        // The page's own texts around the screens.
        document.getElementById('message-ok').textContent = tr('OK');
        document.getElementById('menubar').setAttribute('aria-label', tr('Menu bar'));
        const ended = document.getElementById('ended');
        ended.firstChild.textContent = `${tr('Quillfen 1 has ended.')} `;
        ended.querySelector('a').textContent = tr('Start it again');
    }
    if (testHook) {
        testHook.bridge = {
            ...testBridge,
            restart: () => { testBridge.restart(); showStart(); },
            type: (screen, control, text) => act(() => bridge.type(screen, control, text)),
            closeMain: () => act(() => bridge.close('MDIForm1')),
        };
    }
    // The lesson the address gives, and reading aloud, before the program's
    // first state.
    try {
        await takeLesson();
        takeReadAloud();
    } catch (error) {
        return fail('fault', error);
    }
    try {
        chooseLayouts();
        showStart();
        performance.mark('quillfen1 welcome');
        // Kept once for the next visits; the same build, language and
        // layouts start the same.
        if (!testHook && !lessonAsked() && startName() !== keptName) setTimeout(keepStart);
    } catch (error) {
        return fail('fault', error);
    }
    root.dataset.ready = 'yes';
    // A learning platform that launched the page hears of the lesson from now on.
    startAttempt();
    takeOverWhenSafe();
}

const canRun = browserCanRun();
if (canRun && typeof createQuillfen === 'function') showKeptStart();
const started = load();
// The service worker, once the page has loaded and the models have started,
// so that the worker's start (which asks for every file of the build) takes
// nothing from the page's own; never inside a learning platform, which
// serves the page afresh at each launch. A module script runs before the page's load, which follows
// soon after, while the module still compiles.
if ('serviceWorker' in navigator && location.protocol.startsWith('http') && !testHook && !inPlatform()) {
    const loaded = new Promise((resolve) => {
        if (document.readyState === 'complete') resolve();
        else window.addEventListener('load', resolve, { once: true });
    });
    Promise.allSettled([started, loaded]).then(watchForUpdates);
}
