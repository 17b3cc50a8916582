// The models, through the bridge of the WebAssembly module: every call the
// page makes of them stands here. What a screen holds, what is said and what
// is judged come from the models; the page shows it and passes it on.

let module = null;
// What the page knows of the models between two calls: their latest state,
// and whether an action is under way (the models take one at a time).
export const session = { state: null, busy: false };

// The WebAssembly module fetched and compiled: as it arrives when the
// server sends it as application/wasm, else from its bytes once they are
// all there (a learning platform's server often sends it as bytes of no
// type), which is as quick and warns of nothing.
async function compiled(file, imports) {
    const response = await fetch(file, { credentials: 'same-origin' });
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    const type = (response.headers.get('content-type') || '').split(';')[0].trim();
    if (type === 'application/wasm') return WebAssembly.instantiateStreaming(response, imports);
    return WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

// The module compiled and started, its files named as the build names them;
// wasmFile, the module's own file, or null where the script carries it.
export async function startModule(locateFile, wasmFile) {
    const options = { locateFile };
    let failed = null;
    const failure = new Promise((resolve, reject) => { failed = reject; });
    if (wasmFile) {
        options.instantiateWasm = (imports, receive) => {
            compiled(wasmFile, imports).then((result) => receive(result.instance, result.module), failed);
            return {};
        };
    }
    module = await Promise.race([createQuillfen(options), failure]);
}
export const moduleStarted = () => module !== null;

const call = (name, returns, types, args) => module.ccall(name, returns, types, args);
const json = (name, types = [], args = []) => JSON.parse(call(name, 'string', types, args));

// The student's actions.
export const bridge = {
    menu: (name) => call('qf_menu', 'number', ['string'], [name]),
    click: (screen, control) => call('qf_click', 'number', ['string', 'string'], [screen, control]),
    type: (screen, control, text) =>
        call('qf_type', 'number', ['string', 'string', 'string'], [screen, control, text]),
    key: (enter) => call('qf_key', 'number', ['number'], [enter ? 1 : 0]),
    close: (screen) => call('qf_close', 'number', ['string'], [screen]),
    activate: (screen) => call('qf_activate', 'number', ['string'], [screen]),
    focus: (screen, control) => call('qf_focus', null, ['string', 'string'], [screen, control]),
};

// The state of every open screen, with the host's requests of the last action.
export function readState() {
    session.state = json('qf_state');
    return session.state;
}

// A screen's layout: the desktop one, or the compact one for a phone (null
// for a screen that has none).
export const layoutOf = (screen, compact) => json('qf_layout', ['string', 'number'], [screen, compact ? 1 : 0]);

// The models' texts from a catalogue's bytes: whether they took it.
export const useCatalogue = (language, bytes) => call('qf_language', 'number', ['string', 'array', 'number'],
    [language, new Uint8Array(bytes), bytes.byteLength]) !== 0;

// A teacher's lesson in the page's address or the teacher's form: each
// parameter handed over as the address gives it, the lesson the models read
// from them (with what is wrong, in the student's language, and the lesson
// as it is handed out), a SCORM manifest for it from an edition's template,
// the program started with it, and what a learning platform is told of its
// test.
export const lessonBridge = {
    value: (name, value) => call('qf_lesson_value', null, ['string', 'string'], [name, value]),
    clear: () => call('qf_lesson_clear', null, [], []),
    read: () => json('qf_lesson_read'),
    // The teacher's module alone: the lesson as it is handed out (or null),
    // and its package's manifest from an edition's template.
    handout: () => json('qf_lesson_handout'),
    manifest: (template) => json('qf_lesson_manifest', ['string'], [template]),
    start: () => call('qf_lesson_start', 'number', [], []) !== 0,
    // version 12 or 2004; seconds spent since the platform's launch; the
    // launch's mode as the platform gave it.
    report: (version, seconds, mode = '') =>
        json('qf_lesson_report', ['number', 'number', 'string'], [version, seconds, mode]),
};

// Reading aloud: the key, the browser having no voice, how the address
// starts it (the values it does not take, each with what it takes), and the
// models' requests that moving the focus left.
export const speechBridge = {
    key: () => call('qf_read_aloud_key', 'number', [], []),
    noVoice: () => call('qf_read_aloud_no_voice', 'number', [], []),
    start: (readaloud, rate) => json('qf_read_aloud_start', ['string', 'string'], [readaloud, rate]),
    requests: () => json('qf_requests'),
};

// What only the page's tests ask for, which only the test module answers:
// the models started again, the next random numbers, the registry and the
// files a scenario sets up, and the state of the drill.
export const testBridge = {
    restart: () => call('qf_test_restart', null, [], []),
    random: (value) => call('qf_test_random', null, ['number'], [value]),
    registry: (key, value, dword, data) => call('qf_test_registry', null,
        ['string', 'string', 'number', 'string', 'number'],
        [key, value, dword ? 1 : 0, data, new TextEncoder().encode(data).length]),
    file: (path) => call('qf_test_file', null, ['string'], [path]),
    drill: () => json('qf_test_drill'),
};
