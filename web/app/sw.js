// The page's service worker: it keeps the page's files, so that the page
// opens and works without a network once it has been loaded. Every request
// goes to the network first, so a newer page is taken as soon as it is
// served; the kept copy answers when the network does not.

const cacheName = 'lexiquanta-page';
const files = [
    './',
    'index.html',
    'style.css',
    'main.js',
    'window.js',
    'module.js',
    'pane.js',
    'batch.js',
    'batch_worker.js',
    'menus.js',
    'dialogs.js',
    'generator.js',
    'series_worker.js',
    'lexiquanta/wasm.js',
    'lexiquanta/lexiquanta.wasm',
    'lexiquanta.svg',
    'License.txt',
];

self.addEventListener('install', (event) => {
    // A file the build has not staged is left out rather than failing the rest.
    event.waitUntil(
        caches
            .open(cacheName)
            .then((cache) => Promise.all(files.map((f) => cache.add(f).catch(() => {}))))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

async function answer(request) {
    const cache = await caches.open(cacheName);
    try {
        const response = await fetch(request);
        if (response.ok) {
            await cache.put(request, response.clone());
        }
        return response;
    } catch (error) {
        const kept = await cache.match(request, { ignoreSearch: true });
        if (kept) {
            return kept;
        }
        throw error;
    }
}

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method === 'GET' && new URL(request.url).origin === self.location.origin) {
        event.respondWith(answer(request));
    }
});
