// Keeps every file of this build that this device uses on the device, so the game installs to a
// home screen and plays with no network. The build writes the cache name (a hash of the files'
// contents), the shared files, the picture sets and each file's hash into the constants below; a
// new build therefore gets a new cache, and the old ones go when it takes over. The page names its
// picture set in the worker's address (sw.js?images=2x): a device keeps only the set it draws.
'use strict';
const kCache = '@CACHE_NAME@';
const kFiles = @FILE_LIST@;
const kImageSets = @IMAGE_SETS@;
const kIntegrity = @INTEGRITY@;
const kCachePrefix = 'pizza-kitchen-';
const kImageSet = new URL(self.location.href).searchParams.get('images') || '1x';

// The page registers the worker once it has downloaded the whole game, so on a first visit every
// file is already in the browser's HTTP cache: taken from there whatever the server said about
// freshness, a file is downloaded once. Its hash tells a file of this build from an older one kept
// there; only a file that is not this build's comes from the server again.
async function keep(cache, file) {
    const integrity = kIntegrity[file];
    let response = await fetch(file, {cache: 'force-cache', integrity}).catch(() => null);
    if (!response || !response.ok) response = await fetch(file, {cache: 'reload', integrity});
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    await cache.put(file, response);
}

// A new build's worker waits while a game of the old one runs: it takes over at the next launch,
// once no page of the old build is left.
self.addEventListener('install', (event) => {
    const files = kFiles.concat(kImageSets[kImageSet] || []);
    event.waitUntil(caches.open(kCache).then((cache) => Promise.all(files.map((file) => keep(cache, file))))
                        .catch(async (error) => {
                            await caches.delete(kCache);
                            throw error;
                        }));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((n) => n.startsWith(kCachePrefix) && n !== kCache)
                                                         .map((n) => caches.delete(n))))
                        .then(() => self.clients.claim()));
});

// Cache first: the files of one build never change. A page opened with a query (a test's ?paused)
// is the same page; the bare folder is the index page.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    const navigation = request.mode === 'navigate';
    event.respondWith(caches.open(kCache).then(async (cache) => {
        const hit = await cache.match(request, {ignoreSearch: navigation}) ||
            (navigation ? await cache.match('index.html') : undefined);
        return hit || fetch(request);
    }));
});
