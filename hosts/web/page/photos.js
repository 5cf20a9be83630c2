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

// How often a photo's read-back is looked for: about once a frame.
const kPollMs = 16;

function canvasOf(rgba, width, height) {
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    const g = picture.getContext('2d');
    if (!g) return null;
    g.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
    return picture;
}
// Straight RGBA rows from the top as a PNG, encoded now; null when the page cannot.
function encodeNow(rgba, width, height) {
    const picture = canvasOf(rgba, width, height);
    if (!picture) return null;
    const encoded = atob(picture.toDataURL('image/png').split(',')[1]);
    // A plain loop: Uint8Array.from with a mapping function took 15-25 ms of the finale's frame.
    const png = new Uint8Array(encoded.length);
    for (let i = 0; i < encoded.length; ++i) png[i] = encoded.charCodeAt(i);
    return png;
}
// The same by the browser's encoder, which does not hold up the page's thread; null when it cannot.
function encodeLater(rgba, width, height) {
    const picture = canvasOf(rgba, width, height);
    if (!picture) return Promise.resolve(null);
    return new Promise((resolve) => picture.toBlob(resolve, 'image/png'))
        .then((blob) => (blob ? blob.arrayBuffer() : null))
        .then((bytes) => (bytes ? new Uint8Array(bytes) : null), () => null);
}
// The bound read framebuffer's pixels, copied by the GPU into a buffer of their own, with a fence that
// says when they are there.
function readBack(width, height) {
    const gl = GLctx;
    const buffer = gl.createBuffer();
    gl.bindBuffer(gl.PIXEL_PACK_BUFFER, buffer);
    gl.bufferData(gl.PIXEL_PACK_BUFFER, width * height * 4, gl.STREAM_READ);
    gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, 0);
    gl.bindBuffer(gl.PIXEL_PACK_BUFFER, null);
    const fence = gl.fenceSync(gl.SYNC_GPU_COMMANDS_COMPLETE, 0);
    gl.flush();
    return {buffer, fence, width, height, rgba: null, done: false};
}
function letGo(reading) {
    if (!reading.buffer) return;
    GLctx.deleteBuffer(reading.buffer);
    GLctx.deleteSync(reading.fence);
    reading.buffer = null;
    reading.fence = null;
}
// A read-back's pixels, waiting for the GPU if it has not finished; null when they went with a lost
// drawing surface.
function pixelsOf(reading) {
    if (reading.buffer && !GLctx.isContextLost()) {
        const gl = GLctx;
        reading.rgba = new Uint8Array(reading.width * reading.height * 4);
        gl.bindBuffer(gl.PIXEL_PACK_BUFFER, reading.buffer);
        gl.getBufferSubData(gl.PIXEL_PACK_BUFFER, 0, reading.rgba);
        gl.bindBuffer(gl.PIXEL_PACK_BUFFER, null);
    }
    letGo(reading);
    return reading.rgba;
}

const photos = {
    kept: new Map(),
    db: null,
    // Read-backs and writes not yet done: a page that closes now may lose them.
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
        const png = encodeNow(rgba, width, height);
        if (!png) return '';
        photos.kept.set(name, png);
        photos.store((shelf) => shelf.put(png, name));
        photos.dropOldest();
        return name;
    },
    // Keeps what the bound read framebuffer holds, `width` x `height`, as the next photo, without
    // waiting for the GPU: its pixels are read back into a buffer and looked for on later frames.
    keepDrawn(width, height) {
        const name = photos.nextName();
        if (!name) {
            console.error('cannot keep a photo: every photo number is taken');
            return '';
        }
        const reading = readBack(width, height);
        photos.pending += 1;
        photos.kept.set(name, reading);
        photos.dropOldest();
        photos.awaitPixels(name, reading);
        return name;
    },
    awaitPixels(name, reading) {
        setTimeout(() => {
            if (photos.kept.get(name) !== reading) return photos.settle(name, reading, null);
            const gl = GLctx;
            if (!gl.isContextLost() && gl.getSyncParameter(reading.fence, gl.SYNC_STATUS) !== gl.SIGNALED) {
                return photos.awaitPixels(name, reading);
            }
            const rgba = pixelsOf(reading);
            if (!rgba) return photos.settle(name, reading, null);
            encodeLater(rgba, reading.width, reading.height).then((png) => photos.settle(name, reading, png));
        }, kPollMs);
    },
    // The read-back of `name` ends, once, with its PNG, or with none (dropped meanwhile, or it could
    // not be made), whichever of read() and the poll comes first.
    settle(name, reading, png) {
        if (reading.done) return;
        reading.done = true;
        letGo(reading);
        photos.pending -= 1;
        if (photos.kept.get(name) !== reading) return;
        if (!png) {
            photos.kept.delete(name);
            console.error('cannot keep photo ' + name + ': ' + (reading.rgba ? 'the page could not encode it' :
                                                                'the drawing surface was lost'));
            return;
        }
        photos.kept.set(name, png);
        photos.store((shelf) => shelf.put(png, name));
    },
    read(name) {
        const held = photos.kept.get(name);
        if (!held || held instanceof Uint8Array) return held || null;
        // Asked for before its pixels came back: they are waited for and encoded now.
        const rgba = pixelsOf(held);
        photos.settle(name, held, rgba && encodeNow(rgba, held.width, held.height));
        return photos.kept.get(name) || null;
    },
    // The sentence for the grown-ups' corner, or '' while the photos are kept.
    notice() { return photos.notKeptReason ? kNotKept : ''; },
};
Module.pkPhotos = photos;
photos.open();
})();
