// Reading aloud through the browser's own speech (the Web Speech API), as
// the models ask for it: each text in the student's language, cutting off
// the one before, with a voice that runs on the device (a text never leaves
// it). Without such a voice, or without speech at all, the models are told,
// and they show their notice once. A notice is shown for a moment above the
// program's windows.
import { act } from './binder.js';
import { speechBridge } from './bridge.js';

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

function tellNoVoice() {
    if (noVoiceTold) return;
    noVoiceTold = true;
    // After the action under way, which the models are still in.
    setTimeout(() => act(() => speechBridge.noVoice()));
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

// What moving the focus asked for: the control's name spoken.
export function speakPending() {
    for (const request of speechBridge.requests()) {
        if (request.kind === 'speak') speak(request);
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

// The read-aloud key, F2.
export const readAloudKey = () => act(() => speechBridge.key());
