// The page of Quillfen 1: one generic binder that shows every open screen of
// the models as HTML, from the shared layout tables, and hands the student's
// clicks, typing and keys back to the models.
'use strict';

(() => {
    const root = document.documentElement;
    // The page's script runs: the note that stands in for it when it cannot
    // load stays away.
    root.dataset.script = 'yes';
    // Only the scenario player sets this, before the page loads.
    const testHook = window.__quillfenTestHook || null;
    const area = document.getElementById('area');
    const menu = document.getElementById('menu');
    const childControls = document.getElementById('child-controls');
    const dialog = document.getElementById('message');
    // Two live regions take the sentences in turn, so that a sentence said
    // twice in a row is heard twice: each arrives in a region that was empty.
    const announcers = [...document.querySelectorAll('.announcer')];
    // The build's names of the module and of each catalogue (the site names
    // them by their content), filled in when the site is made.
    const files = {/* @FILES@ */};
    // The one file that opens from disk fetches nothing (it is copied alone,
    // and Chromium and WebKit let no page from disk fetch a file): it carries
    // every catalogue inside itself, each as base64 text in a data block
    // named by its language.
    const carried = new Map([...document.querySelectorAll('script[data-catalogue]')]
        .map((block) => [block.dataset.catalogue, block]));
    const shipped = [...carried.keys(),
        ...Object.keys(files).map((file) => /^locale\/(\w+)\.mo$/.exec(file)?.[1]).filter(Boolean)];
    // The student's language: ?lang=CODE, else the browser's languages; only
    // that language's catalogue is read, and English needs none.
    const language = (() => {
        const asked = new URLSearchParams(location.search).get('lang');
        for (const code of asked ? [asked] : navigator.languages || [navigator.language]) {
            const base = String(code).toLowerCase().split(/[-_]/)[0];
            if (base === 'en' || shipped.includes(base)) return base;
        }
        return 'en';
    })();
    // The bytes of a carried catalogue, or null when its text is not base64.
    function decoded(block) {
        try {
            const text = atob(block.textContent.trim());
            const bytes = new Uint8Array(text.length);
            for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
            return bytes.buffer;
        } catch (error) {
            return null;
        }
    }
    const catalogue = language === 'en' ? Promise.resolve(null)
        : carried.has(language) ? Promise.resolve(decoded(carried.get(language)))
        : fetch(files[`locale/${language}.mo`])
            .then((response) => (response.ok ? response.arrayBuffer() : null)).catch(() => null);
    // The page's own texts in the student's language, read from the same
    // catalogue as the models' (a .mo file), so that they are there even when
    // the module is not.
    let translations = new Map();
    const tr = (text) => translations.get(text) || text;

    function readCatalogue(bytes) {
        const found = new Map();
        if (!bytes || bytes.byteLength < 28) return found;
        const data = new DataView(bytes);
        const magic = data.getUint32(0, true);
        if (magic !== 0x950412de && magic !== 0xde120495) return found;
        const little = magic === 0x950412de;
        const word = (at) => data.getUint32(at, little);
        const decoder = new TextDecoder();
        const text = (table, index) => {
            const length = word(table + index * 8);
            const offset = word(table + index * 8 + 4);
            if (offset + length > bytes.byteLength) throw new RangeError('a text beyond the catalogue');
            return decoder.decode(new Uint8Array(bytes, offset, length));
        };
        try {
            for (let i = 0, count = word(8); i < count; ++i) {
                const translated = text(word(16), i);
                if (translated) found.set(text(word(12), i), translated);
            }
        } catch (error) {
            return new Map();
        }
        return found;
    }

    // ------------------------------------------------------------ a failed start

    // What the student reads when the program cannot run: what failed, which
    // browsers work, and a link to load the page again.
    let policyBlocked = false;
    document.addEventListener('securitypolicyviolation', (event) => {
        if (/wasm|eval/.test(`${event.blockedURI} ${event.violatedDirective}`)) policyBlocked = true;
    });
    const failures = {
        browser: () => tr('This browser is too old for Quillfen 1: it lacks WebAssembly with exceptions.'),
        files: () => tr('A file of Quillfen 1 could not be loaded. The connection may have been cut, or the web server may not be set up for Quillfen 1.'),
        policy: () => tr('The web server\'s security policy does not let Quillfen 1 run its WebAssembly.'),
        fault: () => tr('Quillfen 1 met a fault and had to stop. Your work on this problem is lost.'),
    };
    let failed = false;
    async function fail(reason, error) {
        if (failed) return;
        failed = true;
        if (error) console.error(error);
        const bytes = await Promise.race([catalogue, new Promise((resolve) => setTimeout(resolve, 3000, null))]);
        if (bytes && !translations.size) translations = readCatalogue(bytes);
        if (translations.size) root.lang = language;
        dialog.open && dialog.close();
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

    // WebAssembly with exceptions (the models throw and catch), and the
    // dialog element of the message boxes: found once, before the module loads.
    function browserCanRun() {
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

    // The desktop layout of a screen, or its compact one for a phone.
    function layoutOf(screen) {
        if (!layouts.has(screen)) {
            layouts.set(screen, json('qf_layout', ['string', 'number'], [screen, compact ? 1 : 0]) ||
                (compact ? json('qf_layout', ['string', 'number'], [screen, 0]) : null));
        }
        return layouts.get(screen);
    }

    // ------------------------------------------------------------ actions

    // Every action of the student goes through here: the model acts, the page
    // shows the new state, then plays the host's requests in order (a message
    // box waits for its OK before the next request).
    // A fault inside the module or the page ends the program with a message
    // instead of a screen that no longer answers.
    async function act(action) {
        if (busy || !module || failed) return;
        busy = true;
        root.dataset.idle = 'no';
        try {
            let requests;
            try {
                action();
                requests = refresh();
            } catch (error) {
                fail('fault', error);
                return;
            }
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
        takeOverWhenSafe();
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
        const main = document.getElementById('main');
        const endedLine = document.getElementById('ended');
        main.hidden = ended;
        endedLine.hidden = !ended;
        if (ended) {
            for (const view of views.values()) view.element.remove();
            views.clear();
            document.title = state.caption;
            endedLine.querySelector('a').focus();
            return;
        }
        main.setAttribute('aria-label', state.caption);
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
        if (menuOwner === state.menuOwner) return;
        menuOwner = state.menuOwner;
        menu.replaceChildren(...state.menu.map(menuItem));
    }

    function menuItem(item) {
        // Roles and states are set as attributes, which every engine reads.
        const li = document.createElement('li');
        li.setAttribute('role', 'none');
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = item.caption;
        button.dataset.menu = item.name;
        button.setAttribute('role', 'menuitem');
        li.append(button);
        if (item.children.length) {
            const list = document.createElement('ul');
            list.className = 'drop-down';
            list.setAttribute('role', 'menu');
            list.setAttribute('aria-label', item.caption.replace(/&(.)/g, '$1'));
            list.hidden = true;
            list.append(...item.children.map(menuItem));
            li.append(list);
            button.setAttribute('aria-haspopup', 'menu');
            button.setAttribute('aria-expanded', 'false');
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
        button.setAttribute('aria-expanded', String(open));
        if (open) list.querySelector('button').focus();
    }

    function closeDropDowns() {
        for (const list of menu.querySelectorAll('.drop-down')) {
            list.hidden = true;
            list.previousElementSibling.setAttribute('aria-expanded', 'false');
        }
    }
    document.addEventListener('pointerdown', (event) => {
        if (!menu.contains(event.target)) closeDropDowns();
    });
    // A drop-down closes when the focus leaves it and its menu; Escape in the
    // menu bar gives the focus back to where it was before.
    let focusBeforeMenu = null;
    menu.addEventListener('focusin', (event) => {
        if (!menu.contains(event.relatedTarget)) focusBeforeMenu = event.relatedTarget;
    });
    menu.addEventListener('focusout', (event) => {
        const item = event.target.closest('#menu > li');
        if (!item?.contains(event.relatedTarget)) closeDropDowns();
    });
    function leaveMenu() {
        closeDropDowns();
        const back = focusBeforeMenu;
        focusBeforeMenu = null;
        if (back && back.isConnected && !back.closest('[hidden], [data-hidden]') && !back.disabled) {
            back.focus({ preventScroll: true });
            return;
        }
        document.activeElement?.blur();
        focusModel(false, true);
    }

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
        if (screen.closable) titlebar.append(closeButton(screen.name));
        const client = document.createElement('div');
        client.className = 'client';
        element.append(titlebar, client);
        // A screen of normal size opens maximised all the same while the screen
        // in front is maximised; the about box keeps its fixed size. On a phone
        // every screen fills the page.
        const maximised = compact || !layout || layout.maximised ||
            (!!front && front.maximised && !layout.fixedSize);
        element.classList.toggle('maximised', maximised);
        if (layout) client.style.background = layout.background;
        // The compact column stands centred on the screen's colour.
        if (compact && layout) element.style.background = layout.background;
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
    function focusModel(afterAction, again = false) {
        if (dialog.open || busy !== afterAction) return;
        const view = views.get(state.active);
        if (!view || !view.screen.focus || (view.focusShown === view.screen.focus && !again)) return;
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

    // With a mouse or a pen a screen keeps its design size, whatever the
    // browser's zoom, and the screen or the page scrolls where it does not fit:
    // text zoomed to 200 % is drawn twice as large. On a touch screen (a coarse
    // pointer) nothing pans sideways. A phone, upright or sideways (narrower
    // than the desktop design, or a screen whose short side is too short for
    // it), gets the compact layouts: one column of large type and large
    // targets, centred, that scrolls; a screen narrower still is scaled down
    // to its width. A tablet keeps the desktop layouts, which fit it whole in
    // either orientation; a window too big for it is scaled down to fit. The
    // choice does not change when an on-screen keyboard takes the height.
    const coarse = matchMedia('(pointer: coarse)');
    // The practice screens' desktop design is 752 pixels wide and about 410
    // high under the menu bar; a phone's short side is below 500 pixels, a
    // tablet's above 600.
    const desktopWidth = 752;
    const phoneSide = 500;
    let compact = false;
    const wantCompact = () => coarse.matches &&
        (window.innerWidth < desktopWidth || Math.min(screen.width, screen.height) < phoneSide);

    function fit(view) {
        const { element, client } = view;
        // With a fine pointer a maximised screen is never scaled, and nothing
        // is measured (which would lay the page out before its first paint).
        if (!coarse.matches && view.maximised) {
            if (view.scale !== 1) Object.assign(client.style, { flex: '', width: '', height: '', transform: '' });
            view.scale = 1;
            return;
        }
        const width = area.clientWidth;
        const height = area.clientHeight;
        if (!width || !height) return;
        if (view.maximised) {
            view.scale = coarse.matches ? Math.min(1, width / (view.designWidth || width)) : 1;
            const scaled = view.scale < 1;
            client.style.flex = scaled ? 'none' : '';
            client.style.width = scaled ? `${view.designWidth}px` : '';
            client.style.maxWidth = scaled ? 'none' : '';
            client.style.height = scaled ? `${height / view.scale}px` : '';
            client.style.transform = scaled ? `scale(${view.scale})` : '';
            return;
        }
        view.scale = coarse.matches ? Math.min(1, width / element.offsetWidth, height / element.offsetHeight) : 1;
        element.style.transform = view.scale < 1 ? `scale(${view.scale})` : '';
        keepReachable(view);
    }

    // The layouts for the page's width and pointer, desktop or compact.
    function chooseLayouts() {
        compact = wantCompact();
        root.classList.toggle('compact', compact);
        layouts.clear();
    }

    // Every window made anew in the layouts of the new width: what the
    // student did is in the models, and is shown again as it was.
    function relayout() {
        if (!module) return;
        chooseLayouts();
        for (const view of views.values()) view.element.remove();
        views.clear();
        if (state && state.running) render();
    }

    new ResizeObserver(() => {
        if (wantCompact() !== compact) relayout();
        else views.forEach(fit);
    }).observe(area);
    coarse.addEventListener?.('change', () => relayout());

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
    let speaking = 0;
    function announce() {
        const view = views.get(state.active);
        if (view && view.screen.spokenCount !== view.spokenHeard) {
            announcers[speaking].textContent = '';
            speaking = 1 - speaking;
            announcers[speaking].textContent = view.screen.spoken;
        }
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
        const list = button.closest('.drop-down');
        if (event.key === 'Escape' && list) {
            // Out of the drop-down onto its item of the menu bar, as on the desktop.
            closeDropDowns();
            list.previousElementSibling.focus();
        } else if (event.key === 'Escape') {
            leaveMenu();
        } else if (event.key === 'Tab' && list) {
            // Tab leaves the drop-down closed and goes on from its item.
            closeDropDowns();
            list.previousElementSibling.focus();
            return;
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

    // The start: the welcome screen as this build shows it in this language,
    // kept from the last visit, is shown while the module compiles (which a
    // browser that keeps no compiled module, as WebKit, does at every visit);
    // it answers once the module has started. The page takes it for nothing
    // more than a picture: the module's own start replaces it.
    const startKey = 'quillfen1 start';
    const startName = () => `${files['quillfen1.wasm']} ${language} ${compact ? 'compact' : 'desktop'}`;
    let keptName = ''; // of the start shown, when one was
    function showKeptStart() {
        try {
            const kept = JSON.parse(localStorage.getItem(startKey));
            chooseLayouts();
            // ?fresh-start: the module's start alone, for the figures.
            if (!kept || kept.name !== startName() || testHook || /[?&]fresh-start\b/.test(location.search)) return;
            keptName = kept.name;
            translations = new Map(kept.texts);
            if (translations.size) root.lang = language;
            for (const [screen, layout] of kept.layouts) layouts.set(screen, layout);
            state = kept.state;
            render();
        } catch (error) {
            // Nothing kept, or no storage: the module's start alone.
            state = null;
        }
    }
    function keepStart() {
        try {
            localStorage.setItem(startKey, JSON.stringify({ name: startName(), state, layouts: [...layouts],
                texts: [...translations] }));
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
            module = await createQuillfen({ locateFile: (path) => files[path] || path });
            performance.mark('quillfen1 module');
        } catch (error) {
            const blocked = policyBlocked || /Content.Security|CSP|unsafe-eval/i.test(String(error && error.message));
            return fail(blocked ? 'policy' : 'files', error);
        }
        const bytes = await catalogue;
        translations = readCatalogue(bytes);
        if (bytes && call('qf_language', 'number', ['string', 'array', 'number'],
            [language, new Uint8Array(bytes), bytes.byteLength])) {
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
        try {
            chooseLayouts();
            start();
            performance.mark('quillfen1 welcome');
            // Kept once for the next visits; the same build, language and
            // layouts start the same.
            if (!testHook && startName() !== keptName) setTimeout(keepStart);
        } catch (error) {
            return fail('fault', error);
        }
        root.dataset.ready = 'yes';
        takeOverWhenSafe();
    }

    // ------------------------------------------------------------ updates

    // The service worker keeps the site for offline use. A new build, once
    // the browser has found and kept it whole, takes over at a moment that
    // loses nothing: with only the welcome screen open (or the program ended)
    // and no message box, the page loads again in the new build; otherwise it
    // waits for such a moment, or for the next visit. The page asks for a new
    // build whenever it is shown again, and every hour while it stays open.
    let registration = null;
    let updating = false;
    function takeOverWhenSafe() {
        // A page that no worker serves came from the network: it is the new build.
        const waiting = registration && navigator.serviceWorker.controller && registration.waiting;
        if (!waiting || updating || busy || dialog.open || !state) return;
        const safe = !state.running || state.screens.every((screen) => screen.name === 'frmWelcome');
        if (!safe) return;
        updating = true;
        navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
        waiting.postMessage('take-over');
    }

    async function watchForUpdates() {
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

    const canRun = browserCanRun();
    if (canRun && typeof createQuillfen === 'function') showKeptStart();
    load();
    // Once the page has loaded, so that the worker's start takes nothing
    // from the page's own.
    if ('serviceWorker' in navigator && location.protocol.startsWith('http') && !testHook) {
        window.addEventListener('load', watchForUpdates, { once: true });
    }
})();
