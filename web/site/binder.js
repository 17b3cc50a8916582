// The binder: every open screen of the models shown as HTML, from the
// shared layout tables, and the student's clicks, typing and keys handed
// back to the models, one action at a time.
import { bridge, layoutOf, moduleStarted, readState, session } from './bridge.js';
import { tr } from './catalogue.js';
import { fail, hasFailed } from './failure.js';
import { chooseCompact, coarse, fit, isCompact, movable, wantCompact } from './fitting.js';
import { showMenu } from './menu.js';
import { messageOpen } from './messages.js';
import { takeOverWhenSafe } from './updates.js';

const root = document.documentElement;
const area = document.getElementById('area');
const childControls = document.getElementById('child-controls');
// Two live regions take the sentences in turn, so that a sentence said
// twice in a row is heard twice: each arrives in a region that was empty.
const announcers = [...document.querySelectorAll('.announcer')];

let menuOwner = null;
const views = new Map(); // screen name -> its window
const layouts = new Map(); // screen name -> its layout in use

// The layout of a screen in use: the desktop one, or the compact one for a
// phone (the desktop one where a screen has no compact one).
function layoutInUse(screen) {
    if (!layouts.has(screen)) {
        const compact = isCompact();
        layouts.set(screen, layoutOf(screen, compact) || (compact ? layoutOf(screen, false) : null));
    }
    return layouts.get(screen);
}

// ------------------------------------------------------------ actions

// What the page does with each kind of the host's requests, which an action
// of the models leaves in order: a message box, a beep, a link to open. A
// request whose handler returns a promise (a message box waiting for its
// OK) is waited for before the next; a kind without a handler is passed over.
const requestHandlers = new Map();
export function onRequest(kind, handler) {
    requestHandlers.set(kind, handler);
}

// What else follows each action, once its new state is shown and before its
// requests are played (a learning platform told of the score).
const actedListeners = [];
export function onActed(listener) {
    actedListeners.push(listener);
}

// What follows the student's moving the focus, which is no action of the
// models' (reading aloud speaks the control's name).
const focusListeners = [];
export function onFocusNoted(listener) {
    focusListeners.push(listener);
}

// Every action of the student goes through here: the model acts, the page
// shows the new state, then plays the host's requests in order.
// A fault inside the module or the page ends the program with a message
// instead of a screen that no longer answers.
export async function act(action) {
    if (session.busy || !moduleStarted() || hasFailed()) return;
    session.busy = true;
    root.dataset.idle = 'no';
    try {
        let requests;
        try {
            action();
            requests = refresh();
            for (const listener of actedListeners) listener();
        } catch (error) {
            fail('fault', error);
            return;
        }
        for (const request of requests) {
            const handled = requestHandlers.get(request.kind)?.(request);
            if (handled) await handled;
        }
        announce();
        focusModel(true);
    } finally {
        session.busy = false;
        root.dataset.idle = 'yes';
    }
    takeOverWhenSafe();
}

// ------------------------------------------------------------ showing

function refresh() {
    readState();
    render();
    return session.state.requests;
}

function render() {
    const ended = !session.state.running;
    const main = document.getElementById('main');
    const endedLine = document.getElementById('ended');
    main.hidden = ended;
    endedLine.hidden = !ended;
    if (ended) {
        for (const view of views.values()) view.element.remove();
        views.clear();
        document.title = session.state.caption;
        endedLine.querySelector('a').focus();
        return;
    }
    main.setAttribute('aria-label', session.state.caption);
    renderMenu();
    const open = new Map(session.state.screens.map((screen) => [screen.name, screen]));
    for (const [name, view] of views) {
        const screen = open.get(name);
        if (!screen || screen.id !== view.id) {
            view.element.remove();
            views.delete(name);
        }
    }
    let front = views.get(session.state.screens.length ? [...views.keys()].pop() : '');
    session.state.screens.forEach((screen, order) => {
        let view = views.get(screen.name);
        if (!view) {
            view = createWindow(screen, front);
            views.set(screen.name, view);
        }
        front = view;
        view.element.style.zIndex = String(order + 1);
        view.element.classList.toggle('active', screen.name === session.state.active);
        syncWindow(view, screen);
    });
    const active = views.get(session.state.active);
    const maximised = active && active.maximised;
    document.title = maximised && active.screen.caption
        ? `${session.state.caption} - [${active.screen.caption}]` : session.state.caption;
    // The close control stays the same element while it closes the same
    // screen: a press is not lost to a new state shown between its down and up.
    const closing = maximised && active.screen.closable ? active.screen : null;
    if (!closing) {
        childControls.replaceChildren();
    } else {
        if (childControls.firstChild?.dataset.close !== closing.name) {
            childControls.replaceChildren(closeButton(closing.name));
        }
        nameClose(childControls.firstChild, closing.caption);
    }
    focusModel(false);
}

// The × of a window: "Close" and the window's caption, for a screen reader
// and as a tooltip.
function closeButton(screen) {
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close';
    close.textContent = '×';
    close.dataset.close = screen;
    close.addEventListener('click', () => act(() => bridge.close(screen)));
    return close;
}
function nameClose(close, caption) {
    const name = tr('Close {1}').replace('{1}', caption);
    setAttribute(close, 'aria-label', name);
    setAttribute(close, 'title', name);
}

// An attribute set only when it changes, so that a screen reader hears
// of no change that is none.
function setAttribute(element, name, value) {
    if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

// The menu bar of the active screen in place of the main one.
function renderMenu() {
    if (menuOwner === session.state.menuOwner) return;
    menuOwner = session.state.menuOwner;
    showMenu(session.state.menu, (name) => act(() => bridge.menu(name)));
}

function createWindow(screen, front) {
    const layout = layoutInUse(screen.name);
    const element = document.createElement('section');
    element.className = 'window';
    element.dataset.screen = screen.name;
    const titlebar = document.createElement('div');
    titlebar.className = 'titlebar';
    const caption = document.createElement('span');
    caption.className = 'caption';
    titlebar.append(caption);
    if (screen.closable) titlebar.append(closeButton(screen.name));
    const client = document.createElement('div');
    client.className = 'client';
    element.append(titlebar, client);
    // A screen of normal size opens maximised all the same while the screen
    // in front is maximised; the about box keeps its fixed size. On a phone
    // every screen fills the page.
    const maximised = isCompact() || !layout || layout.maximised ||
        (!!front && front.maximised && !layout.fixedSize);
    element.classList.toggle('maximised', maximised);
    if (layout) client.style.background = layout.background;
    // The compact column stands centred on the screen's colour.
    if (isCompact() && layout) element.style.background = layout.background;
    if (!maximised) {
        const placed = [...views.values()].filter((view) => !view.maximised).length;
        element.style.left = `${placed * 24}px`;
        element.style.top = `${placed * 24}px`;
        element.style.width = `${(layout.width || 600) + 2}px`;
        element.style.height = `${(layout.height || 400) + titleBarHeight + 2}px`;
    }
    const view = { id: screen.id, screen, element, client, caption, maximised, controls: new Map(), focusShown: null,
        spokenHeard: 0, designWidth: designWidth(layout, screen), scale: 1 };
    const byName = new Map(screen.controls.map((control) => [control.name, control]));
    const made = new Set();
    for (const placed of layout ? layout.controls : []) {
        if (byName.has(placed.name)) {
            createControl(view, byName.get(placed.name), placed);
            made.add(placed.name);
        }
    }
    // Controls without a place are never shown, as on the desktop.
    for (const control of screen.controls)
        if (!made.has(control.name)) createControl(view, control, null);
    // A screen of text alone is reached with the keyboard all the same,
    // to scroll it where it does not fit.
    if (![...view.controls.values()].some(({ kind }) => ['text', 'button', 'option', 'link'].includes(kind))) {
        client.tabIndex = 0;
        client.setAttribute('role', 'group');
        client.setAttribute('aria-label', screen.caption);
    }
    element.addEventListener('pointerdown', () => activateFrom(view), true);
    element.addEventListener('focusin', (event) => {
        activateFrom(view);
        const name = event.target.closest('[data-control]')?.dataset.control;
        if (name && !session.busy && view.focusShown !== name && views.get(view.screen.name) === view) {
            view.focusShown = name;
            bridge.focus(view.screen.name, name);
            for (const listener of focusListeners) listener();
        }
    });
    area.append(element);
    if (!maximised) movable(view, titlebar, !layout.fixedSize);
    fit(view);
    return view;
}

// The window of the active screen, when one is shown.
export const activeView = () => views.get(session.state?.active);

function activateFrom(view) {
    if (session.state.active !== view.screen.name && !session.busy) act(() => bridge.activate(view.screen.name));
}

// A phone's keyboard of digits and the decimal point. An iPhone's decimal
// pad has no minus key, and a number to apply may be negative (divide by
// -3): there the whole keyboard, whose numbers layer has the minus sign.
const numberKeyboard = /iPhone|iPod/.test(navigator.userAgent) ? 'text' : 'decimal';

// The height of a child window's title bar, as style.css draws it.
const titleBarHeight = 26;
const sans = '"Liberation Sans", Arial, sans-serif';
const serif = '"Liberation Serif", "Times New Roman", serif';

function createControl(view, control, placed) {
    const screen = view.screen.name;
    let element;
    let input = null;
    switch (control.kind) {
        case 'text':
            element = input = document.createElement('input');
            input.type = 'text';
            input.autocomplete = 'off';
            input.spellcheck = false;
            input.inputMode = numberKeyboard;
            input.addEventListener('input', () => act(() => bridge.type(screen, control.name, input.value)));
            break;
        case 'button':
            element = document.createElement('button');
            element.type = 'button';
            element.addEventListener('click', () => act(() => bridge.click(screen, control.name)));
            break;
        case 'option': {
            element = document.createElement('label');
            element.className = 'option';
            input = document.createElement('input');
            input.type = 'radio';
            input.name = `${screen}.${control.group}`;
            input.addEventListener('click', () => act(() => bridge.click(screen, control.name)));
            element.append(input, document.createElement('span'));
            break;
        }
        case 'group':
            element = document.createElement('fieldset');
            element.append(document.createElement('legend'));
            break;
        case 'link':
            element = document.createElement('a');
            element.className = 'link';
            element.addEventListener('click', (event) => {
                event.preventDefault();
                act(() => bridge.click(screen, control.name));
            });
            break;
        case 'line':
            element = document.createElement('div');
            element.className = 'line';
            break;
        case 'picture': {
            element = document.createElement('div');
            element.className = 'picture';
            const image = document.createElement('img');
            image.src = window.quillfenIcon || 'quillfen1.svg';
            image.alt = '';
            element.append(image);
            break;
        }
        default:
            element = document.createElement('div');
            element.className = 'label';
            element.append(document.createElement('span'));
    }
    element.classList.add('control');
    element.dataset.control = control.name;
    const parentView = control.group && view.controls.get(control.group);
    (parentView ? parentView.element : view.client).append(element);
    if (placed) place(element, placed, control.kind);
    else element.dataset.unplaced = '';
    view.controls.set(control.name, { element, input, kind: control.kind, placed });
}

function place(element, placed, kind) {
    const style = element.style;
    style.left = placed.fullWidth ? '0' : `${placed.x}px`;
    style.top = `${placed.y}px`;
    if (placed.fullWidth) style.width = '100%';
    else if (!placed.autoSize) style.width = `${placed.width}px`;
    if (!placed.autoSize) style.height = `${placed.height}px`;
    style.fontFamily = placed.serif ? serif : sans;
    style.fontSize = `${(placed.pointSize * 4) / 3}px`;
    style.fontWeight = placed.bold ? 'bold' : 'normal';
    style.fontStyle = placed.italic ? 'italic' : 'normal';
    if (placed.underline) style.textDecoration = 'underline';
    if (placed.background) style.background = placed.background;
    if (placed.foreground) style.color = placed.foreground;
    // Buttons centre their captions; option captions follow their button.
    if (kind === 'button' || kind === 'option' || kind === 'group') return;
    style.textAlign = placed.align;
    style.justifyContent = { left: 'flex-start', center: 'center', right: 'flex-end' }[placed.align];
    style.alignItems = { start: 'flex-start', center: 'center', end: 'flex-end' }[placed.verticalAlign];
    if (placed.wordWrap) element.classList.add('wrap');
}

// A caption with its access key: "&System Info..." shows S underlined.
function setCaption(element, text) {
    const at = text.search(/&[^&]/);
    if (at < 0) {
        element.textContent = text.replace(/&&/g, '&');
        delete element.dataset.key;
        return;
    }
    const key = document.createElement('u');
    key.className = 'key';
    key.textContent = text[at + 1];
    element.replaceChildren(text.slice(0, at), key, text.slice(at + 2));
    element.dataset.key = text[at + 1].toLowerCase();
}

function syncWindow(view, screen) {
    view.screen = screen;
    view.caption.textContent = screen.caption;
    setAttribute(view.element, 'aria-label', screen.caption);
    const close = view.element.querySelector('.titlebar > .close');
    if (close) nameClose(close, screen.caption);
    view.element.dataset.focus = screen.focus;
    for (const control of screen.controls) {
        const shown = view.controls.get(control.name);
        const { element, input } = shown;
        const text = control.text.replace(/\r\n/g, '\n');
        switch (control.kind) {
            case 'text':
                if (input.value !== text) input.value = text;
                break;
            case 'button':
                setCaption(element, text);
                break;
            case 'option':
                element.lastChild.textContent = text;
                input.checked = control.checked;
                break;
            case 'group':
                element.firstChild.textContent = text;
                break;
            case 'link':
                element.textContent = text;
                element.href = text;
                break;
            case 'line':
            case 'picture':
                break;
            default:
                if (element.firstChild.textContent !== text) element.firstChild.textContent = text;
        }
        // What a screen reader calls a control the student works: the
        // model's name for it, as on the desktop.
        const named = input || (control.kind === 'button' || control.kind === 'link' ? element : null);
        if (named) setAttribute(named, 'aria-label', control.spokenName);
        if (control.visible && !('unplaced' in element.dataset)) delete element.dataset.hidden;
        else element.dataset.hidden = '';
        const disabledTarget = input || element;
        if ('disabled' in disabledTarget) disabledTarget.disabled = !control.enabled;
        element.classList.toggle('disabled', !control.enabled);
    }
}

// The keyboard focus follows the model's focus of the active screen
// (again, when asked to, after it went elsewhere).
export function focusModel(afterAction, again = false) {
    if (messageOpen() || session.busy !== afterAction) return;
    const view = views.get(session.state.active);
    if (!view || !view.screen.focus || (view.focusShown === view.screen.focus && !again)) return;
    const shown = view.controls.get(view.screen.focus);
    view.focusShown = view.screen.focus;
    if (shown) (shown.input || shown.element).focus({ preventScroll: true });
}

// ------------------------------------------------------------ layouts

// The width a maximised screen's design needs: its controls' right edge
// with as much margin as on their left.
function designWidth(layout, screen) {
    const grouped = new Set(screen.controls.filter((control) => control.group).map((control) => control.name));
    const placed = layout ? layout.controls.filter((c) => !c.fullWidth && !grouped.has(c.name)) : [];
    if (!placed.length) return 0;
    return Math.max(...placed.map((c) => c.x + c.width)) + Math.min(...placed.map((c) => c.x));
}

// The layouts for the page's width and pointer, desktop or compact.
export function chooseLayouts() {
    chooseCompact();
    layouts.clear();
}

// Every window made anew in the layouts of the new width: what the
// student did is in the models, and is shown again as it was.
function relayout() {
    if (!moduleStarted()) return;
    chooseLayouts();
    for (const view of views.values()) view.element.remove();
    views.clear();
    if (session.state && session.state.running) render();
}

new ResizeObserver(() => {
    if (wantCompact() !== isCompact()) relayout();
    else views.forEach(fit);
}).observe(area);
coarse.addEventListener?.('change', () => relayout());

// ------------------------------------------------------------ announcing

// After an action, and after its message boxes, the live region speaks
// the active screen's sentence when the screen gave a new one: the new
// problem, the equation after a step, the judgement with the right answer
// and the score. The models make the sentences; the page only passes them on.
let speaking = 0;
function announce() {
    const view = views.get(session.state.active);
    if (view && view.screen.spokenCount !== view.spokenHeard) {
        announcers[speaking].textContent = '';
        speaking = 1 - speaking;
        announcers[speaking].textContent = view.screen.spoken;
    }
    for (const shown of views.values()) shown.spokenHeard = shown.screen.spokenCount;
}

// ------------------------------------------------------------ start

// Every window made anew from the models' state as they start.
export function showStart() {
    for (const view of views.values()) view.element.remove();
    views.clear();
    menuOwner = null;
    refresh();
    root.dataset.idle = 'yes';
}

// A state kept from an earlier visit, with the layouts it was shown in,
// shown as the models would show it.
export function showKept(state, keptLayouts) {
    for (const [screen, layout] of keptLayouts) layouts.set(screen, layout);
    session.state = state;
    render();
}
// The layouts in use, to be kept with the state they show.
export const layoutsInUse = () => [...layouts];
