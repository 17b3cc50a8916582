// Keeps the page working offline: every file of the site is kept at the
// first visit and served from here afterwards.
'use strict';
const cacheName = 'quillfen1-@VERSION@';
const files = ['./', 'app.js', 'style.css', 'quillfen1.js', 'quillfen1.wasm', 'quillfen1.svg', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png', 'apple-touch-icon.png'];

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

// Kept files straight from the cache. A new build has a new sw.js (its cache
// name holds the build's hash), which the browser finds on its own and which
// keeps the new files in a new cache.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.match(event.request, { ignoreSearch: true, cacheName })
        .then((kept) => kept || fetch(event.request).then((response) => {
            // The one catalogue of the student's language is kept once fetched.
            if (response.ok && new URL(event.request.url).pathname.includes('/locale/')) {
                const copy = response.clone();
                caches.open(cacheName).then((cache) => cache.put(event.request, copy));
            }
            return response;
        })));
});
