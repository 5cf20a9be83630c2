// The game's pictures decoded by the browser, off the page's main thread, and uploaded to WebGL one at a
// time while the page is idle, as soon as their package arrives: a screen opened later finds its
// pictures on the GPU instead of decoding and uploading them in its first frame. The game takes one
// from here in place of decoding the file itself (its size and set, at once) and draws with the
// texture made here, so its pixels never enter the game's memory, and the decoded copy goes once
// uploaded. A picture still decoding when asked for, or one the browser cannot decode, is left to the
// game, which decodes it as before (and reports it, when broken), and so is one whose texture went
// with a lost drawing surface. Runs in the game's own scope
// (page/module_scope_*.js), where GL and GLctx are the runtime's WebGL state.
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

// By path under the assets folder: {state: 'waiting' | 'decoding' | 'ready' | 'uploaded' | 'released'
// | 'failed', the picture's size, the bitmap (while ready), the texture and its GL name (once uploaded)}.
const decodes = new Map();
const waiting = [];
let decoding = 0;
// Decoded pictures waiting for an idle moment to go to the GPU.
const toUpload = [];
let uploadAsked = false;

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
                    // Dropped by the game meanwhile.
                    if (entry.state !== 'decoding') return bitmap.close();
                    entry.bitmap = bitmap;
                    entry.width = bitmap.width;
                    entry.height = bitmap.height;
                    entry.state = 'ready';
                    toUpload.push(entry);
                    askForUpload();
                },
                () => {
                    if (entry.state === 'decoding') entry.state = 'failed';
                })
            .finally(() => {
                --decoding;
                startNext();
            });
    }
}
function decode(path) {
    const entry = decodes.get(path) || {state: 'waiting', width: 0, height: 0, bitmap: null, texture: null, name: 0};
    decodes.set(path, entry);
    entry.state = 'waiting';
    waiting.push(path);
    startNext();
}
function drawable() {
    return typeof GLctx !== 'undefined' && GLctx && !GLctx.isContextLost();
}
// One upload an idle moment: a large picture takes a few milliseconds of the main thread.
function askForUpload() {
    if (uploadAsked || toUpload.length === 0) return;
    uploadAsked = true;
    const idle = window.requestIdleCallback || ((callback) => setTimeout(callback, 0));
    idle(() => {
        uploadAsked = false;
        const entry = toUpload.shift();
        if (entry && entry.state === 'ready' && drawable()) upload(entry);
        askForUpload();
    });
}
// Makes the texture of a decoded picture, as the renderer makes its own, and lets the decoded copy go.
function upload(entry) {
    const gl = GLctx;
    const texture = gl.createTexture();
    const bound = gl.getParameter(gl.TEXTURE_BINDING_2D);
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, entry.bitmap);
    gl.bindTexture(gl.TEXTURE_2D, bound);
    const name = GL.getNewId(GL.textures);
    texture.name = name;
    GL.textures[name] = texture;
    entry.bitmap.close();
    entry.bitmap = null;
    entry.texture = texture;
    entry.name = name;
    entry.state = 'uploaded';
}
// The file the game's cache would load for `file` at `density`: the dense set's where it has one.
function pathOf(file, density) {
    return density >= 2 && exists(kDenseFolder + file) ? kDenseFolder + file : file;
}
// A lost drawing surface takes every texture with it: the game decodes those pictures itself for the
// surface the browser gives back, as it does the pictures it never took from here.
Module.canvas.addEventListener('webglcontextlost', () => {
    decodes.forEach((entry) => {
        if (entry.state !== 'uploaded') return;
        GL.textures[entry.name] = null;
        entry.texture = null;
        entry.name = 0;
        entry.state = 'released';
    });
});

const pictures = {
    // Starts decoding every picture downloaded so far at `density`; called again as each package arrives.
    decodeArrived(density) {
        const dense = density >= 2 && exists(kDenseFolder) ? FS.readdir(kAssets + kDenseFolder) : [];
        for (const name of new Set([...dense, ...FS.readdir(kAssets)])) {
            const path = pathOf(name, density);
            if (name.endsWith('.png') && !decodes.has(path)) decode(path);
        }
    },
    // The size of the decoded picture of `file` at `density`, and whether it is of the dense set; null
    // when it is not ready (or cannot be decoded here), and the game then decodes the file itself.
    take(file, density) {
        const path = pathOf(file, density);
        const entry = decodes.get(path);
        if (!entry || (entry.state !== 'ready' && entry.state !== 'uploaded')) return null;
        return {width: entry.width, height: entry.height, dense: path !== file};
    },
    // The GL name of the texture of `file` (of the dense set when `dense`), uploaded now if it has not
    // been yet; 0 when the page has it no more (the drawing surface was lost), and the game decodes it.
    textureOf(file, dense) {
        const entry = decodes.get((dense ? kDenseFolder : '') + file);
        if (!entry) return 0;
        if (entry.state === 'ready' && drawable()) upload(entry);
        return entry.state === 'uploaded' ? entry.name : 0;
    },
    // A texture the game drew itself (the finale's photo), held from now on as a picture decoded here.
    adopt(file, name, width, height) {
        decodes.set(file, {state: 'uploaded', width, height, bitmap: null, texture: GL.textures[name], name});
    },
    // The game dropped the picture: its texture goes, and the game decodes it itself if it is asked
    // for again.
    release(file, dense) {
        const entry = decodes.get((dense ? kDenseFolder : '') + file);
        if (!entry) return;
        if (entry.bitmap) entry.bitmap.close();
        if (entry.texture) {
            if (drawable()) GLctx.deleteTexture(entry.texture);
            GL.textures[entry.name] = null;
        }
        entry.bitmap = null;
        entry.texture = null;
        entry.name = 0;
        entry.state = 'released';
    },
};
Module.pkPictures = pictures;
})();
