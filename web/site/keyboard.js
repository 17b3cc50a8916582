// The keyboard as on the desktop: F10 and the arrows for the menu bar, Alt
// and a letter for a button's access key, Enter and Escape for a screen's
// default and cancel buttons, F2 for reading aloud. Tab, Space and Enter on
// a button are the browser's own.
import { act, activeView, focusModel } from './binder.js';
import { bridge, session } from './bridge.js';
import { focusMenuBar, inMenuBar, menuKey } from './menu.js';
import { messageOpen } from './messages.js';
import { readAloudKey } from './speech.js';

export function takeKeys() {
    document.addEventListener('keydown', (event) => {
        // Reading aloud on or off, wherever the focus is, a message box's
        // OK included.
        if (event.key === 'F2' && !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey) {
            event.preventDefault();
            readAloudKey();
            return;
        }
        if (messageOpen() || session.busy) return;
        if (event.key === 'F10') {
            event.preventDefault();
            focusMenuBar();
            return;
        }
        if (inMenuBar(event.target)) {
            menuKey(event, () => focusModel(false, true));
            return;
        }
        const view = activeView();
        if (!view) return;
        if (event.altKey && event.key.length === 1) {
            const key = event.key.toLowerCase();
            for (const { element, kind } of view.controls.values()) {
                if (kind === 'button' && element.dataset.key === key && !element.disabled &&
                    !('hidden' in element.dataset)) {
                    event.preventDefault();
                    element.click();
                    return;
                }
            }
        }
        // Enter on a button presses that button, as Space does.
        if (event.key === 'Enter' && event.target.tagName !== 'BUTTON' && event.target.tagName !== 'A') {
            event.preventDefault();
            act(() => bridge.key(true));
        } else if (event.key === 'Escape') {
            event.preventDefault();
            act(() => bridge.key(false));
        }
    });
}
