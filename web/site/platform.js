// A school's learning platform that launched the page as a SCORM package
// (1.2 or 2004): its API found where the standards put it, the attempt
// started once the lesson is in force, told the score of the lesson's test
// after every action that changed it and committed, and ended once the
// launch's first test has ended or when the student leaves. A finished
// attempt opened again for review is told nothing. What is reported, and
// whether anything is, comes from the models; the page passes it on.
// Nothing else is kept in the platform. Without a platform the page runs as
// it always does.
import { lessonBridge } from './bridge.js';
import { tr } from './catalogue.js';

// A platform's frames nest a few deep; the search gives up after these many
// windows, as a frame of another site may never answer.
const searchDepth = 10;

const calls = {
    2004: { start: 'Initialize', get: 'GetValue', set: 'SetValue', commit: 'Commit', finish: 'Terminate' },
    12: { start: 'LMSInitialize', get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit', finish: 'LMSFinish' },
};
// The element that says how the platform launched the attempt.
const modeElement = { 2004: 'cmi.mode', 12: 'cmi.core.lesson_mode' };

// The API in this window or one of its parents: 2004's before 1.2's.
function apiFrom(start) {
    let found = null;
    for (let win = start, depth = 0; win && !found && depth < searchDepth; depth += 1) {
        try {
            if (win.API_1484_11) found = { api: win.API_1484_11, version: 2004 };
            else if (win.API) found = { api: win.API, version: 12 };
        } catch (error) {
            // A window of another site: nothing to find there.
        }
        if (found || win.parent === win) break;
        win = win.parent;
    }
    return found;
}

// The page's own frames first, then the window that opened it (a platform
// that launches its packages in a new window).
function findApi() {
    try {
        return apiFrom(window) || (window.opener ? apiFrom(window.opener) : null);
    } catch (error) {
        return null;
    }
}

const platform = findApi();
let started = null; // performance.now() at the start of the attempt
let ended = false;
let lastReport = '';
let noted = false;
let mode = ''; // as the platform gave it after the start

// Whether a platform launched the page: the page then keeps nothing of its
// own (no service worker) and reports to it.
export const inPlatform = () => platform !== null;

function note(text) {
    const line = document.getElementById('platform-note');
    line.textContent = text;
    line.hidden = false;
}

// Once: the score may not have reached the teacher. The student goes on.
function warnOnce(error) {
    if (noted) return;
    noted = true;
    if (error) console.warn('The learning platform:', error);
    note(tr('Your score may not have reached your teacher.'));
}

// One call of the API; false when it threw or said no.
function call(name, ...args) {
    try {
        const answer = platform.api[calls[platform.version][name]](...args);
        if (String(answer) === 'true') return true;
        warnOnce(null);
    } catch (error) {
        warnOnce(error);
    }
    return false;
}

// What the platform holds of the launch's mode; '' when it gives nothing.
function launchMode() {
    try {
        const value = platform.api[calls[platform.version].get](modeElement[platform.version]);
        return typeof value === 'string' ? value : '';
    } catch (error) {
        return '';
    }
}

// The score as it stands set and committed; the attempt ended when told to.
function report(finish) {
    const standing = lessonBridge.report(platform.version, (performance.now() - started) / 1000, mode);
    if (!standing) return;
    const text = JSON.stringify([standing.ended, standing.raw, standing.right, standing.total, standing.values[0]]);
    if (!finish && text === lastReport) return;
    lastReport = text;
    for (const [element, value] of standing.values) call('set', element, value);
    call('commit', '');
    if (finish || standing.ended) {
        call('finish', '');
        ended = true;
        if (standing.ended) note(tr('Your test has been sent to your teacher. Tests after it are practice.'));
    }
}

// After the program has started with the lesson: the attempt begins.
export function startAttempt() {
    if (!platform || started !== null || !lessonBridge.report(platform.version, 0)) return;
    started = performance.now();
    // A platform that will not start the attempt hears nothing more.
    ended = !call('start', '');
    if (ended) return;
    mode = launchMode();
    if (!lessonBridge.report(platform.version, 0, mode).records) {
        // A finished attempt shown again: its result stays as it is. The
        // student practises; the session ends, untold, when the page goes.
        ended = true;
        note(tr('This attempt is finished; nothing you do now is sent to your teacher.'));
        window.addEventListener('pagehide', () => call('finish', ''), { once: true });
        return;
    }
    report(false);
    // Leaving before the test has ended: what stands is reported, incomplete.
    window.addEventListener('pagehide', () => {
        if (!ended) report(true);
    });
}

// After every action of the student: a changed score is reported.
export function afterAction() {
    if (started !== null && !ended) report(false);
}
