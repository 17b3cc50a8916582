// Keeps the page working offline: every file of the site is kept at the
// first visit and served from here afterwards, while a fresh copy is fetched
// in the background for the next visit.
'use strict';
const cacheName = 'quillfen1-@VERSION@';
const files = ['./', 'app.js', 'style.css', 'quillfen1.js', 'quillfen1.wasm', 'quillfen1.svg'];

// The page has just fetched these files: they are taken from the browser's
// own cache rather than sent again.
self.addEventListener('install', (event) => {
    const requests = files.map((file) => new Request(file, { cache: 'force-cache' }));
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.open(cacheName).then(async (cache) => {
        const kept = await cache.match(event.request, { ignoreSearch: true });
        const fresh = fetch(event.request).then((response) => {
            if (response.ok && new URL(event.request.url).origin === location.origin) {
                cache.put(event.request, response.clone());
            }
            return response;
        });
        if (kept) {
            event.waitUntil(fresh.catch(() => {}));
            return kept;
        }
        return fresh;
    }));
});
