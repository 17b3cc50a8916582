// Reading aloud through the browser's own speech (the Web Speech API), as
// the models ask for it: each text in the student's language, cutting off
// the one before, with a voice that runs on the device (a text never leaves
// it). Without such a voice, or without speech at all, the models are told,
// and they show their notice once. A notice is shown for a moment above the
// program's windows.
import { act } from './binder.js';
import { speechBridge } from './bridge.js';
import { messageOpen } from './messages.js';

const synth = 'speechSynthesis' in window ? window.speechSynthesis : null;
let noVoiceTold = false;

// A voice of the device for a language ("de"): the browser's own first.
function voiceFor(language) {
    const local = synth.getVoices().filter((voice) => voice.localService
        && voice.lang.toLowerCase().replace('_', '-').split('-')[0] === language);
    return local.find((voice) => voice.default) || local[0] || null;
}

// The browser lists its voices only once it has loaded them: a first text
// waits for them a moment.
const voicesLoaded = () => new Promise((resolve) => {
    if (!synth || synth.getVoices().length) return resolve();
    const done = () => resolve();
    synth.addEventListener('voiceschanged', done, { once: true });
    setTimeout(done, 1500);
});

// The models are told at once and their notice shown: between two of their
// calls they are never inside an action, and a message box that waits for
// its OK (which the next action would wait for) must not hold it back.
function tellNoVoice() {
    if (noVoiceTold) return;
    noVoiceTold = true;
    speechBridge.noVoice();
    speakPending();
}

export async function speak(request) {
    if (!synth) return tellNoVoice();
    await voicesLoaded();
    const voice = voiceFor(request.title);
    if (!voice) return tellNoVoice();
    synth.cancel();
    const utterance = new SpeechSynthesisUtterance(request.text);
    utterance.voice = voice;
    utterance.lang = voice.lang;
    utterance.rate = request.slow ? 0.7 : 1;
    synth.speak(utterance);
}

export function stopSpeaking() {
    synth?.cancel();
}

let noticeTimer = null;
export function showNotice(request) {
    const notice = document.getElementById('notice');
    notice.textContent = request.text;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => { notice.hidden = true; }, 4000);
}

// What the models asked for between actions (moving the focus, the key
// while a message box waits): a text spoken or stopped, a notice shown.
export function speakPending() {
    for (const request of speechBridge.requests()) {
        if (request.kind === 'speak') speak(request);
        else if (request.kind === 'stop-speaking') stopSpeaking();
        else if (request.kind === 'notice') showNotice(request);
    }
}

// The address's readaloud=1 and rate=slow, before the program's first
// state; a value they do not take is shown, and left.
export function takeReadAloud() {
    const address = new URLSearchParams(location.search);
    const refused = speechBridge.start(address.get('readaloud') || '', address.get('rate') || '');
    if (refused.length) showNotice({ text: refused.join('\n') });
}

// The read-aloud key, F2. While a message box waits for its OK the models
// have ended their action, so the key goes to them at once: a student can
// stop the box being read.
export function readAloudKey() {
    if (!messageOpen()) return act(() => speechBridge.key());
    speechBridge.key();
    speakPending();
}
