// The models' message boxes, a modal dialog with one OK, and their beep.

const dialog = document.getElementById('message');

export const messageOpen = () => dialog.open;

// Shown until the student presses OK (or Escape), which the promise waits for.
export function showMessage(title, text) {
    document.getElementById('message-title').textContent = title;
    document.getElementById('message-text').textContent = text.replace(/\r\n/g, '\n');
    dialog.showModal();
    document.getElementById('message-ok').focus();
    return new Promise((resolve) => dialog.addEventListener('close', resolve, { once: true }));
}

let audio = null;
// A short tone.
export function beep() {
    try {
        audio = audio || new AudioContext();
        const tone = audio.createOscillator();
        const gain = audio.createGain();
        tone.frequency.value = 880;
        gain.gain.value = 0.15;
        tone.connect(gain).connect(audio.destination);
        tone.start();
        tone.stop(audio.currentTime + 0.15);
    } catch (error) {
        // A page without sound stays silent.
    }
}
