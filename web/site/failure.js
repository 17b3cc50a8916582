// What the student reads when the program cannot run: what failed, which
// browsers work, and a link to load the page again. index.html runs this
// before the rest of the page's script, so that it speaks also when a file
// of that script cannot be loaded.
import { catalogue, language, readCatalogue, textsInUse, tr, useTexts } from './catalogue.js';

const root = document.documentElement;

let policyBlocked = false;
document.addEventListener('securitypolicyviolation', (event) => {
    if (/wasm|eval/.test(`${event.blockedURI} ${event.violatedDirective}`)) policyBlocked = true;
});
// A file of the page's script that did not arrive (not found, or sent as a
// type no browser runs as a script) keeps the whole script from running:
// its script element hears of it.
window.addEventListener('error', (event) => {
    if (event.target instanceof HTMLScriptElement && event.target.src) fail('files');
}, true);

const failures = {
    browser: () => tr('This browser is too old for Quillfen 1: it lacks WebAssembly with exceptions.'),
    files: () => tr('A file of Quillfen 1 could not be loaded. The connection may have been cut, or the web server may not be set up for Quillfen 1.'),
    policy: () => tr('The web server\'s security policy does not let Quillfen 1 run its WebAssembly.'),
    fault: () => tr('Quillfen 1 met a fault and had to stop. Your work on this problem is lost.'),
};

let failed = false;
export const hasFailed = () => failed;

// The program stopped for one of the reasons above, in the student's
// language where its catalogue arrives in time.
export async function fail(reason, error) {
    if (failed) return;
    failed = true;
    // The page speaks for itself: the note for a script that never ran stays away.
    root.dataset.script = 'yes';
    if (error) console.error(error);
    const bytes = await Promise.race([catalogue, new Promise((resolve) => setTimeout(resolve, 3000, null))]);
    if (bytes && !textsInUse().size) useTexts(readCatalogue(bytes));
    if (textsInUse().size) root.lang = language;
    const message = document.getElementById('message');
    message.open && message.close();
    document.getElementById('main').hidden = true;
    document.getElementById('ended').hidden = true;
    const shown = document.getElementById('failed');
    document.getElementById('failed-title').textContent =
        reason === 'fault' ? tr('Quillfen 1 has stopped.') : tr('Quillfen 1 could not start.');
    document.getElementById('failed-why').textContent = failures[reason]();
    document.getElementById('failed-browsers').textContent =
        tr('It runs in Chrome and Edge 95 or later, Firefox 100 or later, and Safari 15.4 or later, on iPads and iPhones too.');
    const reload = document.getElementById('failed-reload');
    reload.textContent = tr('Reload');
    reload.href = location.href;
    shown.hidden = false;
    root.dataset.failed = reason;
    reload.focus();
}

// Whether the module failed to start because the server's security policy
// forbids compiling WebAssembly.
export const blockedByPolicy = (error) =>
    policyBlocked || /Content.Security|CSP|unsafe-eval/i.test(String(error && error.message));

// WebAssembly with exceptions (the models throw and catch), and the
// dialog element of the message boxes: found once, before the module loads.
export function browserCanRun() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function') return false;
    // A module of one function with a try block and an exception tag.
    const exceptions = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
        13, 3, 1, 0, 0, 10, 7, 1, 5, 0, 6, 64, 11, 11]);
    try {
        if (!WebAssembly.validate(exceptions)) return false;
    } catch (error) {
        return false;
    }
    return typeof HTMLDialogElement === 'function' && 'showModal' in HTMLDialogElement.prototype;
}
