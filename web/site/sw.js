// Keeps the page working offline: the files of one build are kept together
// when this worker is installed, each only once its content is proven to be
// that build's, and served from here afterwards. It answers for its own files
// only, and removes only its own older copies.
'use strict';
// Each file of the build with the SHA-256 of its content; './' is the page.
const files = "@FILES@";
const scope = self.registration.scope;
// The caches of this copy of the site (a server may host others, and other
// web apps, on the same origin): the scope in the name, the build after it.
const prefix = `quillfen1 ${scope} `;
const cacheName = `${prefix}@VERSION@`;
const kept = new Map(Object.entries(files).map(([file, hash]) => [new URL(file, scope).href, hash]));
const page = new URL('./', scope).href;

const hex = (buffer) => [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, '0')).join('');

// A file of this build, asked of the server (never taken from the browser's
// cache without asking it) and, should its content differ from this build's,
// fetched once more whole; a file that still differs fails the install, and
// the build kept before stays in use.
async function fetchChecked(url, hash) {
    for (const cache of ['no-cache', 'reload']) {
        const response = await fetch(url, { cache, credentials: 'same-origin' });
        if (!response.ok) throw new Error(`${url}: ${response.status}`);
        if (hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer())) === hash) return response;
    }
    throw new Error(`${url} is not the file of this build`);
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const responses = await Promise.all([...kept].map(async ([url, hash]) => [url, await fetchChecked(url, hash)]));
        const cache = await caches.open(cacheName);
        try {
            await Promise.all(responses.map(([url, response]) => cache.put(url, response)));
        } catch (error) {
            await caches.delete(cacheName);
            throw error;
        }
    })());
});

// A page asks for the new build when nothing is lost by it (see the page's
// script); until then the build in use stays.
self.addEventListener('message', (event) => {
    if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith(prefix) && name !== cacheName) await caches.delete(name);
        }
        await self.clients.claim();
    })());
});

// The page for the folder and for index.html (whatever their query, such as
// ?lang=de), and each kept file by its own address; everything else goes to
// the network untouched.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET') return;
    const url = new URL(request.url);
    url.search = '';
    url.hash = '';
    let key = url.href;
    if (key === `${page}index.html`) key = page;
    if (!kept.has(key)) return;
    event.respondWith(caches.open(cacheName).then((cache) => cache.match(key)).then((found) => found || fetch(request)));
});
