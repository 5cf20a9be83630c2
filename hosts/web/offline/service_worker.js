// Keeps every file of this build that this device uses on the device, so the game installs to a
// home screen and plays with no network. The build writes the cache name (a hash of the files'
// contents), the shared files and the picture sets into the constants below; a new build therefore
// gets a new cache, and the old ones go when it takes over. The page names its picture set in the
// worker's address (sw.js?images=2x): a device keeps only the set it draws.
'use strict';
const kCache = '@CACHE_NAME@';
const kFiles = @FILE_LIST@;
const kImageSets = @IMAGE_SETS@;
const kCachePrefix = 'pizza-kitchen-';
const kImageSet = new URL(self.location.href).searchParams.get('images') || '1x';

self.addEventListener('install', (event) => {
    const files = kFiles.concat(kImageSets[kImageSet] || []);
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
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
