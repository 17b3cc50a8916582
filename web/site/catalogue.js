// The student's language, and the page's own texts in it, read from the same
// catalogue as the models' (a .mo file), so that they are there even when
// the module is not.

// The build's names of the module and of each catalogue (the site names
// them by their content), which index.html carries: a new module or
// catalogue leaves the page's scripts as they were.
export const files = JSON.parse(document.getElementById('files').textContent);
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
export const language = (() => {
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

// The bytes of a catalogue of the site in the student's language ('' the
// program's and the student's page's, 'teacher-' the teacher's page's), or
// null; English needs none.
export const fetchCatalogue = (kind) => (language === 'en' || !files[`locale/${kind}${language}.mo`]
    ? Promise.resolve(null)
    : fetch(files[`locale/${kind}${language}.mo`])
        .then((response) => (response.ok ? response.arrayBuffer() : null)).catch(() => null));

// The bytes of the student's catalogue, or null: asked for as soon as the
// page's script runs, while the module loads.
export const catalogue = carried.has(language) ? Promise.resolve(decoded(carried.get(language)))
    : fetchCatalogue('');

let translations = new Map();
// A text of the page in the student's language, English where it has none.
export const tr = (text) => translations.get(text) || text;
// A text translated with its {1}, {2}... filled in.
export const trFill = (text, ...values) => tr(text).replace(/\{(\d)\}/g, (found, n) => String(values[n - 1] ?? found));
// The page's texts in use (none: English), and the texts to use from now on.
export const textsInUse = () => translations;
export function useTexts(found) {
    translations = found;
}

// The translations of a .mo file, or none when the bytes are not one.
export function readCatalogue(bytes) {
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
