// Keeps the page's files, so that it opens and reloads without a network.
// The page asks for nothing outside its own origin; what it asks for is
// answered from the kept files first.

const version = '@VERSION@';
const files = ['@FILES@'];
const cachename = `kalvex-${version}`;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cachename).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== cachename).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(cachename)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((kept) => kept ?? fetch(event.request)));
});
