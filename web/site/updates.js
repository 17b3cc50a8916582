// The service worker keeps the site for offline use. A new build, once
// the browser has found and kept it whole, takes over at a moment that
// loses nothing: with only the welcome screen open (or the program ended)
// and no message box, the page loads again in the new build; otherwise it
// waits for such a moment, or for the next visit. The page asks for a new
// build whenever it is shown again, and every hour while it stays open.
import { session } from './bridge.js';
import { messageOpen } from './messages.js';

let registration = null;
let updating = false;

// Called again whenever such a moment may have come.
export function takeOverWhenSafe() {
    // A page that no worker serves came from the network: it is the new build.
    const waiting = registration && navigator.serviceWorker.controller && registration.waiting;
    const state = session.state;
    if (!waiting || updating || session.busy || messageOpen() || !state) return;
    const safe = !state.running || state.screens.every((screen) => screen.name === 'frmWelcome');
    if (!safe) return;
    updating = true;
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
    waiting.postMessage('take-over');
}

export async function watchForUpdates() {
    try {
        registration = await navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' });
    } catch (error) {
        return; // the page works on without being kept offline
    }
    const installed = (worker) => worker && worker.addEventListener('statechange', () => {
        if (worker.state === 'installed') takeOverWhenSafe();
    });
    registration.addEventListener('updatefound', () => installed(registration.installing));
    installed(registration.installing);
    const check = () => registration.update().catch(() => {});
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') check();
    });
    setInterval(check, 60 * 60 * 1000);
    takeOverWhenSafe();
}
