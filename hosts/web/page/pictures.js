// The game's pictures decoded by the browser, off the page's main thread, as soon as their package
// arrives: a screen opened later finds its pictures ready instead of decoding them in its first frame.
// The game takes one from here in place of decoding the file itself (its size and set, at once), and
// the renderer uploads it straight to WebGL, so its pixels never enter the game's memory (the
// browser keeps them until the game drops the picture). A picture the
// browser cannot decode, or one still decoding when asked for, is left to the game, which decodes it
// as before (and reports it, when broken). Runs in the game's own scope (page/module_scope_*.js).
(function() {
'use strict';
const kAssets = '/assets/';
const kDenseFolder = '@2x/';
// Decodes at a time: enough to keep the browser's decoding threads busy, few enough that the
// pictures of the front of the game are ready before those of the rest are begun.
const kDecodesAtOnce = 2;
// Premultiplied, as the renderer uploads the game's own decodes (WebGL ignores its unpack settings for
// a bitmap), and with the file's colours as they are, as the game's decoder reads them.
const kBitmapOptions = {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'};

// By path under the assets folder: {state: 'waiting' | 'decoding' | 'ready' | 'released' | 'failed',
// bitmap}.
const decodes = new Map();
const waiting = [];
let decoding = 0;

function exists(path) {
    return FS.analyzePath(kAssets + path).exists;
}
function startNext() {
    while (decoding < kDecodesAtOnce && waiting.length > 0) {
        const path = waiting.shift();
        const entry = decodes.get(path);
        let bytes;
        try {
            bytes = FS.readFile(kAssets + path);
        } catch (e) {
            entry.state = 'failed';
            continue;
        }
        entry.state = 'decoding';
        ++decoding;
        createImageBitmap(new Blob([bytes], {type: 'image/png'}), kBitmapOptions)
            .then(
                (bitmap) => {
                    entry.bitmap = bitmap;
                    entry.state = 'ready';
                },
                () => {
                    entry.state = 'failed';
                })
            .finally(() => {
                --decoding;
                startNext();
            });
    }
}
function decode(path) {
    if (decodes.has(path)) return;
    decodes.set(path, {state: 'waiting', bitmap: null});
    waiting.push(path);
    startNext();
}
// The file the game's cache would load for `file` at `density`: the dense set's where it has one.
function pathOf(file, density) {
    return density >= 2 && exists(kDenseFolder + file) ? kDenseFolder + file : file;
}

const pictures = {
    // Starts decoding every picture downloaded so far at `density`; called again as each package arrives.
    decodeArrived(density) {
        const dense = density >= 2 && exists(kDenseFolder) ? FS.readdir(kAssets + kDenseFolder) : [];
        for (const name of new Set([...dense, ...FS.readdir(kAssets)])) {
            if (name.endsWith('.png')) decode(pathOf(name, density));
        }
    },
    // The size of the decoded picture of `file` at `density`, and whether it is of the dense set; null
    // when it is not ready (or cannot be decoded here), and the game then decodes the file itself.
    take(file, density) {
        const path = pathOf(file, density);
        const entry = decodes.get(path);
        if (!entry || entry.state !== 'ready') return null;
        return {width: entry.bitmap.width, height: entry.bitmap.height, dense: path !== file};
    },
    // Uploads the picture of `file` (of the dense set when `dense`) into the texture bound to
    // TEXTURE_2D, premultiplied: 1 when done, 0 when the page has it not. It stays decoded for the
    // finale's photo, drawn apart, and for a drawing surface the browser takes away and gives back.
    upload(gl, file, dense) {
        const entry = decodes.get((dense ? kDenseFolder : '') + file);
        if (!entry || entry.state !== 'ready') return 0;
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, entry.bitmap);
        return 1;
    },
    // The game dropped the picture: its decoded copy goes, and the game decodes it itself if it is
    // asked for again.
    release(file, dense) {
        const entry = decodes.get((dense ? kDenseFolder : '') + file);
        if (!entry || entry.state !== 'ready') return;
        entry.bitmap.close();
        entry.bitmap = null;
        entry.state = 'released';
    },
};
Module.pkPictures = pictures;
})();
