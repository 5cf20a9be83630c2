// The child's photos: PNGs by name ("pizza-000007"), the newest 24, kept in IndexedDB so they stay on
// this device between visits, and in memory so the game reads them at once. Nothing is sent. Runs in
// the game's own scope (page/module_scope_*.js): nothing here is reachable from the page.
(function() {
'use strict';
const kPhotosKept = 24;
// Six to eighteen digits, as every host names them. Other keys of the store are not ours: never read,
// numbered from or dropped.
const kOwnName = /^pizza-(\d{6,18})$/;
const kNone = BigInt(0);
const kOne = BigInt(1);
const kLargestNumber = BigInt('999999999999999999');
const kNotKept = 'photos are not kept on this device';

function photoNumber(name) {
    const digits = kOwnName.exec(name);
    return digits ? BigInt(digits[1]) : kNone;
}
function byNumber(a, b) {
    const difference = photoNumber(a) - photoNumber(b);
    if (difference !== kNone) return difference < kNone ? -1 : 1;
    return a < b ? -1 : a > b ? 1 : 0;
}

const photos = {
    kept: new Map(),
    db: null,
    // Writes not yet done: a page that closes now may lose them.
    pending: 0,
    // Why the photos last only as long as the page, or '' while the store keeps them.
    notKeptReason: '',
    persistenceAsked: false,

    notKept(reason) {
        if (!photos.notKeptReason) console.error(kNotKept + ': ' + reason);
        photos.notKeptReason = reason;
    },
    // Some privacy modes throw from the very getter of indexedDB; the game plays on without the store.
    open() {
        let factory;
        let request;
        try {
            factory = window.indexedDB;
            if (!factory) return photos.notKept('this browser has no photo store (IndexedDB)');
            request = factory.open('pizza-kitchen', 1);
        } catch (e) {
            return photos.notKept('the browser refuses the photo store: ' + e.message);
        }
        request.onupgradeneeded = () => request.result.createObjectStore('photos');
        request.onerror = () => photos.notKept('the photo store does not open: ' + request.error);
        request.onblocked = () => photos.notKept('another tab holds an older photo store');
        request.onsuccess = () => {
            photos.db = request.result;
            let all;
            try {
                all = photos.db.transaction('photos').objectStore('photos').openCursor();
            } catch (e) {
                return photos.notKept('the photo store cannot be read: ' + e.message);
            }
            all.onerror = () => photos.notKept('the photo store cannot be read: ' + all.error);
            all.onsuccess = () => {
                const cursor = all.result;
                if (!cursor) return photos.dropOldest();
                // Photos taken before the store opened stay; the stored ones join them.
                const value = cursor.value;
                const picture = value instanceof ArrayBuffer || ArrayBuffer.isView(value);
                if (photoNumber(cursor.key) > kNone && picture && !photos.kept.has(cursor.key)) {
                    photos.kept.set(cursor.key, new Uint8Array(value));
                }
                cursor.continue();
            };
        };
    },
    names() { return [...photos.kept.keys()].sort(byNumber); },
    // One transaction; it settles once, whichever of its events come (a failed request fires both
    // error and abort).
    store(change) {
        if (!photos.db) return;
        let transaction;
        try {
            transaction = photos.db.transaction('photos', 'readwrite');
        } catch (e) {
            return photos.notKept('the photo store cannot be written: ' + e.message);
        }
        photos.pending += 1;
        let settled = false;
        const settle = (stored) => {
            if (settled) return;
            settled = true;
            photos.pending -= 1;
            if (stored) {
                photos.askToPersist();
            } else {
                photos.notKept('a photo could not be written: ' + (transaction.error ? transaction.error.name : 'aborted'));
            }
        };
        transaction.oncomplete = () => settle(true);
        transaction.onabort = () => settle(false);
        try {
            change(transaction.objectStore('photos'));
        } catch (e) {
            settle(false);
            try {
                transaction.abort();
            } catch (ignored) {
                // Already finished: nothing was written either way.
            }
        }
    },
    // Once a photo is kept, the browser is asked not to clear the store (WebKit clears the storage of
    // sites not opened for a week unless told).
    askToPersist() {
        if (photos.persistenceAsked || !navigator.storage || !navigator.storage.persist) return;
        photos.persistenceAsked = true;
        navigator.storage.persist().catch((e) => console.warn('the browser may clear the photos: ' + e));
    },
    dropOldest() {
        const names = photos.names();
        for (const name of names.slice(0, Math.max(0, names.length - kPhotosKept))) {
            photos.kept.delete(name);
            photos.store((shelf) => shelf.delete(name));
        }
    },
    // The next number comes after the largest one kept, so a name is never given twice.
    nextName() {
        const newest = photos.names().pop();
        const number = newest ? photoNumber(newest) + kOne : kOne;
        return number > kLargestNumber ? '' : 'pizza-' + String(number).padStart(6, '0');
    },
    keep(rgba, width, height) {
        const name = photos.nextName();
        if (!name) {
            console.error('cannot keep a photo: every photo number is taken');
            return '';
        }
        const picture = document.createElement('canvas');
        picture.width = width;
        picture.height = height;
        const g = picture.getContext('2d');
        if (!g) return '';
        g.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
        const encoded = atob(picture.toDataURL('image/png').split(',')[1]);
        // A plain loop: Uint8Array.from with a mapping function took 15-25 ms of the finale's frame.
        const png = new Uint8Array(encoded.length);
        for (let i = 0; i < encoded.length; ++i) png[i] = encoded.charCodeAt(i);
        photos.kept.set(name, png);
        photos.store((shelf) => shelf.put(png, name));
        photos.dropOldest();
        return name;
    },
    read(name) { return photos.kept.get(name) || null; },
    // The sentence for the grown-ups' corner, or '' while the photos are kept.
    notice() { return photos.notKeptReason ? kNotKept : ''; },
};
Module.pkPhotos = photos;
photos.open();
})();
