// The page of Quillfen 1: one generic binder that shows every open screen of
// the models as HTML, from the shared layout tables, and hands the student's
// clicks, typing and keys back to the models.
'use strict';

(() => {
    // Only the scenario player sets this, before the page loads.
    const testHook = window.__quillfenTestHook || null;
    const area = document.getElementById('area');
    const menu = document.getElementById('menu');
    const childControls = document.getElementById('child-controls');
    const dialog = document.getElementById('message');
    const announcer = document.getElementById('announcer');
    const root = document.documentElement;
    // The student's language: ?lang=CODE, else the browser's languages; only
    // that language's catalogue is fetched, and English needs none.
    const language = (() => {
        const asked = new URLSearchParams(location.search).get('lang');
        for (const code of asked ? [asked] : navigator.languages || [navigator.language]) {
            const base = String(code).toLowerCase().split(/[-_]/)[0];
            if (base === 'en' || ['de', 'es', 'fr'].includes(base)) return base;
        }
        return 'en';
    })();
    const catalogue = language === 'en' ? Promise.resolve(null) : fetch(`locale/${language}.mo`)
        .then((response) => (response.ok ? response.arrayBuffer() : null)).catch(() => null);

    let module = null;
    let state = null;
    let busy = false;
    let menuOwner = null;
    const views = new Map(); // screen name -> its window
    const layouts = new Map();

    // ------------------------------------------------------------ the bridge

    const call = (name, returns, types, args) => module.ccall(name, returns, types, args);
    const json = (name, types = [], args = []) => JSON.parse(call(name, 'string', types, args));
    const bridge = {
        menu: (name) => call('qf_menu', 'number', ['string'], [name]),
        click: (screen, control) => call('qf_click', 'number', ['string', 'string'], [screen, control]),
        type: (screen, control, text) =>
            call('qf_type', 'number', ['string', 'string', 'string'], [screen, control, text]),
        key: (enter) => call('qf_key', 'number', ['number'], [enter ? 1 : 0]),
        close: (screen) => call('qf_close', 'number', ['string'], [screen]),
        activate: (screen) => call('qf_activate', 'number', ['string'], [screen]),
        focus: (screen, control) => call('qf_focus', null, ['string', 'string'], [screen, control]),
    };
    const tr = (text) => call('qf_tr', 'string', ['string'], [text]);

    function layoutOf(screen) {
        if (!layouts.has(screen)) layouts.set(screen, json('qf_layout', ['string'], [screen]));
        return layouts.get(screen);
    }

    // ------------------------------------------------------------ actions

    // Every action of the student goes through here: the model acts, the page
    // shows the new state, then plays the host's requests in order (a message
    // box waits for its OK before the next request).
    async function act(action) {
        if (busy || !module) return;
        busy = true;
        root.dataset.idle = 'no';
        try {
            action();
            const requests = refresh();
            for (const request of requests) {
                if (request.kind === 'message') {
                    await showMessage(request.title, request.text);
                } else if (request.kind === 'beep') {
                    beep();
                } else if (request.kind === 'link') {
                    window.open(request.text, '_blank', 'noopener');
                } else if (request.kind === 'start' && testHook) {
                    testHook.startProgram(request.text);
                }
            }
            announce();
            focusModel(true);
        } finally {
            busy = false;
            root.dataset.idle = 'yes';
        }
    }

    function showMessage(title, text) {
        document.getElementById('message-title').textContent = title;
        document.getElementById('message-text').textContent = text.replace(/\r\n/g, '\n');
        dialog.showModal();
        document.getElementById('message-ok').focus();
        return new Promise((resolve) => dialog.addEventListener('close', resolve, { once: true }));
    }

    let audio = null;
    function beep() {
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

    // ------------------------------------------------------------ showing

    function refresh() {
        state = json('qf_state');
        render();
        return state.requests;
    }

    function render() {
        const ended = !state.running;
        document.getElementById('main').hidden = ended;
        document.getElementById('ended').hidden = !ended;
        if (ended) {
            for (const view of views.values()) view.element.remove();
            views.clear();
            document.title = state.caption;
            return;
        }
        document.getElementById('main').ariaLabel = state.caption;
        renderMenu();
        const open = new Map(state.screens.map((screen) => [screen.name, screen]));
        for (const [name, view] of views) {
            const screen = open.get(name);
            if (!screen || screen.id !== view.id) {
                view.element.remove();
                views.delete(name);
            }
        }
        let front = views.get(state.screens.length ? [...views.keys()].pop() : '');
        state.screens.forEach((screen, order) => {
            let view = views.get(screen.name);
            if (!view) {
                view = createWindow(screen, front);
                views.set(screen.name, view);
            }
            front = view;
            view.element.style.zIndex = String(order + 1);
            view.element.classList.toggle('active', screen.name === state.active);
            syncWindow(view, screen);
        });
        const active = views.get(state.active);
        const maximised = active && active.maximised;
        document.title = maximised && active.screen.caption
            ? `${state.caption} - [${active.screen.caption}]` : state.caption;
        // The close control stays the same element while it closes the same
        // screen: a press is not lost to a new state shown between its down and up.
        const closing = maximised && active.screen.closable ? active.screen : null;
        if (!closing) {
            childControls.replaceChildren();
        } else {
            if (childControls.firstChild?.dataset.close !== closing.name) {
                const close = document.createElement('button');
                close.textContent = '×';
                close.dataset.close = closing.name;
                close.addEventListener('click', () => act(() => bridge.close(closing.name)));
                childControls.replaceChildren(close);
            }
            childControls.firstChild.title = childControls.firstChild.ariaLabel =
                tr('Close {1}').replace('{1}', closing.caption);
        }
        focusModel(false);
    }

    // The menu bar of the active screen in place of the main one.
    function renderMenu() {
        if (menuOwner === state.menuOwner) return;
        menuOwner = state.menuOwner;
        menu.replaceChildren(...state.menu.map(menuItem));
    }

    function menuItem(item) {
        const li = document.createElement('li');
        li.role = 'none';
        const button = document.createElement('button');
        button.textContent = item.caption;
        button.dataset.menu = item.name;
        button.role = 'menuitem';
        li.append(button);
        if (item.children.length) {
            const list = document.createElement('ul');
            list.role = 'menu';
            list.hidden = true;
            list.append(...item.children.map(menuItem));
            li.append(list);
            button.ariaHasPopup = 'menu';
            button.ariaExpanded = 'false';
            button.addEventListener('click', () => openDropDown(button, list.hidden));
        } else {
            button.addEventListener('click', () => {
                closeDropDowns();
                act(() => bridge.menu(item.name));
            });
        }
        return li;
    }

    function openDropDown(button, open) {
        closeDropDowns();
        const list = button.nextElementSibling;
        list.hidden = !open;
        button.ariaExpanded = String(open);
        if (open) list.querySelector('button').focus();
    }

    function closeDropDowns() {
        for (const list of menu.querySelectorAll('ul[role="menu"]')) {
            list.hidden = true;
            list.previousElementSibling.ariaExpanded = 'false';
        }
    }
    document.addEventListener('pointerdown', (event) => {
        if (!menu.contains(event.target)) closeDropDowns();
    });

    function createWindow(screen, front) {
        const layout = layoutOf(screen.name);
        const element = document.createElement('section');
        element.className = 'window';
        element.dataset.screen = screen.name;
        const titlebar = document.createElement('div');
        titlebar.className = 'titlebar';
        const caption = document.createElement('span');
        caption.className = 'caption';
        titlebar.append(caption);
        if (screen.closable) {
            const close = document.createElement('button');
            close.textContent = '×';
            close.dataset.close = screen.name;
            close.addEventListener('click', () => act(() => bridge.close(screen.name)));
            titlebar.append(close);
        }
        const client = document.createElement('div');
        client.className = 'client';
        element.append(titlebar, client);
        // A screen of normal size opens maximised all the same while the screen
        // in front is maximised; the about box keeps its fixed size.
        const maximised = !layout || layout.maximised ||
            (!!front && front.maximised && !layout.fixedSize);
        element.classList.toggle('maximised', maximised);
        if (layout) client.style.background = layout.background;
        if (!maximised) {
            const placed = [...views.values()].filter((view) => !view.maximised).length;
            element.style.left = `${placed * 24}px`;
            element.style.top = `${placed * 24}px`;
            element.style.width = `${(layout.width || 600) + 2}px`;
            element.style.height = `${(layout.height || 400) + 24}px`;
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
        element.addEventListener('pointerdown', () => activateFrom(view), true);
        element.addEventListener('focusin', (event) => {
            activateFrom(view);
            const name = event.target.closest('[data-control]')?.dataset.control;
            if (name && !busy && view.focusShown !== name && views.get(view.screen.name) === view) {
                view.focusShown = name;
                bridge.focus(view.screen.name, name);
            }
        });
        area.append(element);
        if (!maximised) movable(view, titlebar, !layout.fixedSize);
        fit(view);
        return view;
    }

    function activateFrom(view) {
        if (state.active !== view.screen.name && !busy) act(() => bridge.activate(view.screen.name));
    }

    // A phone's keyboard of digits and the decimal point. An iPhone's decimal
    // pad has no minus key, and a number to apply may be negative (divide by
    // -3): there the whole keyboard, whose numbers layer has the minus sign.
    const numberKeyboard = /iPhone|iPod/.test(navigator.userAgent) ? 'text' : 'decimal';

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
        view.element.ariaLabel = screen.caption;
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
            if (named && named.ariaLabel !== control.spokenName) named.ariaLabel = control.spokenName;
            if (control.visible && !('unplaced' in element.dataset)) delete element.dataset.hidden;
            else element.dataset.hidden = '';
            const disabledTarget = input || element;
            if ('disabled' in disabledTarget) disabledTarget.disabled = !control.enabled;
            element.classList.toggle('disabled', !control.enabled);
        }
    }

    // The keyboard focus follows the model's focus of the active screen.
    function focusModel(afterAction) {
        if (dialog.open || busy !== afterAction) return;
        const view = views.get(state.active);
        if (!view || !view.screen.focus || view.focusShown === view.screen.focus) return;
        const shown = view.controls.get(view.screen.focus);
        view.focusShown = view.screen.focus;
        if (shown) (shown.input || shown.element).focus({ preventScroll: true });
    }

    // ------------------------------------------------------------ fitting

    // The width a maximised screen's design needs: its controls' right edge
    // with as much margin as on their left.
    function designWidth(layout, screen) {
        const grouped = new Set(screen.controls.filter((control) => control.group).map((control) => control.name));
        const placed = layout ? layout.controls.filter((c) => !c.fullWidth && !grouped.has(c.name)) : [];
        if (!placed.length) return 0;
        return Math.max(...placed.map((c) => c.x + c.width)) + Math.min(...placed.map((c) => c.x));
    }

    // A maximised screen whose design is wider than the area is scaled down
    // as a whole to the area's width, as it would look on a smaller monitor;
    // a child window larger than the area is scaled down to fit in it. The
    // page itself never pans and never blocks the browser's pinch-zoom.
    function fit(view) {
        const { element, client } = view;
        const width = area.clientWidth;
        const height = area.clientHeight;
        if (!width || !height) return;
        if (view.maximised) {
            view.scale = Math.min(1, width / (view.designWidth || width));
            const scaled = view.scale < 1;
            client.style.flex = scaled ? 'none' : '';
            client.style.width = scaled ? `${view.designWidth}px` : '';
            client.style.height = scaled ? `${height / view.scale}px` : '';
            client.style.transform = scaled ? `scale(${view.scale})` : '';
            return;
        }
        view.scale = Math.min(1, width / element.offsetWidth, height / element.offsetHeight);
        element.style.transform = view.scale < 1 ? `scale(${view.scale})` : '';
        keepReachable(view);
    }

    new ResizeObserver(() => views.forEach(fit)).observe(area);

    // ------------------------------------------------------------ moving and sizing

    // A child window stays where its title bar can be taken again: whole
    // inside the area when it fits, else its top left corner.
    function keepReachable(view) {
        const style = view.element.style;
        const width = view.element.offsetWidth * view.scale;
        const height = view.element.offsetHeight * view.scale;
        const left = Math.max(0, Math.min(parseFloat(style.left) || 0, area.clientWidth - width));
        const top = Math.max(0, Math.min(parseFloat(style.top) || 0, area.clientHeight - height));
        style.left = `${left}px`;
        style.top = `${top}px`;
    }

    // The title bar moves the window with a mouse, a pen or a finger; a
    // resizable window also takes its edges and corners, as on the desktop.
    function movable(view, titlebar, resizable) {
        const element = view.element;
        const drag = (handle, edges) => handle.addEventListener('pointerdown', (event) => {
            if (event.button !== 0 || event.target.closest('button') || view.maximised) return;
            event.preventDefault();
            handle.setPointerCapture(event.pointerId);
            const style = element.style;
            const size = getComputedStyle(element);
            const from = { x: event.clientX, y: event.clientY, left: parseFloat(style.left) || 0,
                top: parseFloat(style.top) || 0, width: parseFloat(size.width), height: parseFloat(size.height) };
            const move = (moved) => {
                const dx = (moved.clientX - from.x) / view.scale;
                const dy = (moved.clientY - from.y) / view.scale;
                const width = Math.max(minimumSize.width, from.width + (edges.includes('e') ? dx : edges.includes('w') ? -dx : 0));
                const height = Math.max(minimumSize.height, from.height + (edges.includes('s') ? dy : edges.includes('n') ? -dy : 0));
                if (!edges) {
                    style.left = `${from.left + moved.clientX - from.x}px`;
                    style.top = `${from.top + moved.clientY - from.y}px`;
                    keepReachable(view);
                    return;
                }
                if (edges.includes('w')) style.left = `${from.left + (from.width - width) * view.scale}px`;
                if (edges.includes('n')) style.top = `${from.top + (from.height - height) * view.scale}px`;
                style.width = `${width}px`;
                style.height = `${height}px`;
            };
            const end = () => {
                handle.removeEventListener('pointermove', move);
                handle.removeEventListener('pointerup', end);
                handle.removeEventListener('pointercancel', end);
                fit(view);
            };
            handle.addEventListener('pointermove', move);
            handle.addEventListener('pointerup', end);
            handle.addEventListener('pointercancel', end);
        });
        drag(titlebar, '');
        if (!resizable) return;
        for (const edges of ['n', 's', 'e', 'w', 'ne', 'nw', 'se', 'sw']) {
            const handle = document.createElement('div');
            handle.className = `resize ${edges}`;
            handle.dataset.resize = edges;
            element.append(handle);
            drag(handle, edges);
        }
    }
    const minimumSize = { width: 160, height: 80 };

    // ------------------------------------------------------------ announcing

    // After an action, and after its message boxes, the live region speaks
    // the active screen's sentence when the screen gave a new one: the new
    // problem, the equation after a step, the judgement with the right answer
    // and the score. The models make the sentences; the page only passes them on.
    function announce() {
        const view = views.get(state.active);
        if (view && view.screen.spokenCount !== view.spokenHeard) announcer.textContent = view.screen.spoken;
        for (const shown of views.values()) shown.spokenHeard = shown.screen.spokenCount;
    }

    // ------------------------------------------------------------ keyboard

    document.addEventListener('keydown', (event) => {
        if (dialog.open || busy) return;
        if (event.key === 'F10') {
            event.preventDefault();
            menu.querySelector('button')?.focus();
            return;
        }
        if (menu.contains(event.target)) {
            menuKey(event);
            return;
        }
        const view = views.get(state.active);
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

    function menuKey(event) {
        const tops = [...menu.children].map((li) => li.firstChild);
        const button = event.target;
        const index = tops.indexOf(button);
        const list = button.closest('ul[role="menu"]');
        if (event.key === 'Escape') {
            closeDropDowns();
            (list ? list.previousElementSibling : button).blur();
            focusModel(false);
        } else if (index >= 0 && (event.key === 'ArrowRight' || event.key === 'ArrowLeft')) {
            tops[(index + (event.key === 'ArrowRight' ? 1 : tops.length - 1)) % tops.length].focus();
        } else if (index >= 0 && event.key === 'ArrowDown' && button.nextElementSibling) {
            openDropDown(button, true);
        } else if (list && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
            const items = [...list.querySelectorAll('button')];
            const at = items.indexOf(button);
            items[(at + (event.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
        } else {
            return;
        }
        event.preventDefault();
    }

    // ------------------------------------------------------------ start

    function start() {
        for (const view of views.values()) view.element.remove();
        views.clear();
        menuOwner = null;
        refresh();
        root.dataset.idle = 'yes';
    }

    createQuillfen({ locateFile: (path) => path }).then(async (loaded) => {
        module = loaded;
        const bytes = await catalogue;
        if (bytes && call('qf_language', 'number', ['array', 'number'],
            [new Uint8Array(bytes), bytes.byteLength])) {
            root.lang = language;
            // The page's own texts around the screens.
            document.getElementById('message-ok').textContent = tr('OK');
            document.getElementById('menubar').ariaLabel = tr('Menu bar');
            const ended = document.getElementById('ended');
            ended.firstChild.textContent = `${tr('Quillfen 1 has ended.')} `;
            ended.querySelector('a').textContent = tr('Start it again');
        }
        if (testHook) {
            testHook.bridge = {
                restart: () => { call('qf_test_restart', null, [], []); start(); },
                random: (value) => call('qf_test_random', null, ['number'], [value]),
                registry: (key, value, dword, data) => call('qf_test_registry', null,
                    ['string', 'string', 'number', 'string', 'number'],
                    [key, value, dword ? 1 : 0, data, new TextEncoder().encode(data).length]),
                file: (path) => call('qf_test_file', null, ['string'], [path]),
                drill: () => json('qf_test_drill'),
                type: (screen, control, text) => act(() => bridge.type(screen, control, text)),
                closeMain: () => act(() => bridge.close('MDIForm1')),
            };
        }
        start();
        root.dataset.ready = 'yes';
    });

    if ('serviceWorker' in navigator && location.protocol.startsWith('http') && !testHook) {
        window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
    }
})();
