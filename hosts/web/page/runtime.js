// The page side of the browser host, run before the game module starts: fits the canvas, turns
// pointer events into canvas points, plays sound through WebAudio, draws label text with the
// shipped font, and reports visibility. The game reaches it through Module.pkPage.
(function() {
'use strict';
const kCanvasWidth = 768;
const kCanvasHeight = 1024;
const kAssets = '/assets/';
const canvas = Module.canvas;

function fitCanvas() {
    const scale = Math.min(window.innerWidth / kCanvasWidth, window.innerHeight / kCanvasHeight);
    const cssWidth = kCanvasWidth * scale;
    const cssHeight = kCanvasHeight * scale;
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    canvas.style.left = (window.innerWidth - cssWidth) / 2 + 'px';
    canvas.style.top = (window.innerHeight - cssHeight) / 2 + 'px';
    // Canvas pixels match device pixels, so the game stays sharp on dense screens.
    const density = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(cssWidth * density));
    canvas.height = Math.max(1, Math.round(cssHeight * density));
}
fitCanvas();
window.addEventListener('resize', fitCanvas);

const audio = {
    context: null,
    musicGain: null,
    effectsGain: null,
    buffers: new Map(),
    music: null,
    musicRequest: 0,
    effects: new Set(),
    effectsGeneration: 0,
    effectsStarted: 0,
    unlocked: false,
    suspended: false,
    prefetched: false,

    ensureContext() {
        if (this.context) return true;
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return false;
        this.context = new Context();
        this.musicGain = this.context.createGain();
        this.musicGain.connect(this.context.destination);
        this.effectsGain = this.context.createGain();
        this.effectsGain.connect(this.context.destination);
        return true;
    },
    // Decoded once per file; every sound is decoded at start so effects play without delay.
    buffer(file) {
        if (!this.buffers.has(file)) {
            let bytes;
            try {
                bytes = Module.FS.readFile(kAssets + file);
            } catch (e) {
                this.buffers.set(file, Promise.resolve(null));
                console.error('sound "' + file + '" is not in the downloaded assets');
                return this.buffers.get(file);
            }
            const copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
            this.buffers.set(file, this.context.decodeAudioData(copy).catch((e) => {
                console.error('sound "' + file + '" cannot be decoded: ' + e);
                return null;
            }));
        }
        return this.buffers.get(file);
    },
    prefetch() {
        if (this.prefetched) return;
        this.prefetched = true;
        for (const name of Module.FS.readdir(kAssets)) {
            if (name.endsWith('.mp3')) this.buffer(name);
        }
    },
    playMusic(file, loop) {
        if (!this.ensureContext()) return;
        this.prefetch();
        const request = ++this.musicRequest;
        this.buffer(file).then((decoded) => {
            if (!decoded || request !== this.musicRequest) return;
            if (this.music) this.music.stop();
            this.music = this.context.createBufferSource();
            this.music.buffer = decoded;
            this.music.loop = loop;
            this.music.connect(this.musicGain);
            this.music.start();
        });
    },
    setMusicVolume(volume) {
        if (this.ensureContext()) this.musicGain.gain.value = volume;
    },
    playEffect(file) {
        if (!this.ensureContext()) return;
        const generation = this.effectsGeneration;
        this.buffer(file).then((decoded) => {
            // Effects asked for before the first touch or while hidden, or stopped meanwhile, are dropped
            // rather than saved up; the touch that unlocks the sound plays its own effect.
            if (!decoded || generation !== this.effectsGeneration || !this.unlocked || this.suspended) return;
            const source = this.context.createBufferSource();
            source.buffer = decoded;
            source.connect(this.effectsGain);
            source.onended = () => this.effects.delete(source);
            this.effects.add(source);
            ++this.effectsStarted;
            source.start();
        });
    },
    stopAllEffects() {
        ++this.effectsGeneration;
        for (const source of this.effects) source.stop();
        this.effects.clear();
    },
    setEffectsVolume(volume) {
        if (this.ensureContext()) this.effectsGain.gain.value = volume;
    },
    // Browsers start audio only from a user gesture.
    unlock() {
        this.unlocked = true;
        if (this.context && !this.suspended && this.context.state !== 'running') this.context.resume();
    },
    setSuspended(suspended) {
        this.suspended = suspended;
        if (!this.context) return;
        if (suspended) {
            this.context.suspend();
        } else if (this.unlocked) {
            this.context.resume();
        }
    },
};
for (const kind of ['touchstart', 'touchend', 'mousedown', 'keydown']) {
    document.addEventListener(kind, () => audio.unlock(), {passive: true});
}

// Font files become FontFaces on first use; text asked for before one is ready is asked again.
const fonts = new Map();
function fontFamily(file) {
    let font = fonts.get(file);
    if (!font) {
        font = {family: 'pk-font-' + fonts.size, state: 'loading'};
        fonts.set(file, font);
        try {
            const bytes = Module.FS.readFile(kAssets + file);
            const face = new FontFace(font.family, bytes);
            document.fonts.add(face);
            face.load().then(
                () => {
                    font.state = 'ready';
                },
                (e) => {
                    font.state = 'failed';
                    console.error('font "' + file + '" cannot be used: ' + e);
                });
        } catch (e) {
            font.state = 'failed';
            console.error('font "' + file + '" is not in the downloaded assets');
        }
    }
    return font;
}
let textCanvas = null;

// White text on a transparent line; returns malloc'd RGBA and writes the width, or -1 to ask again.
function rasteriseText(fontFile, text, fontPixels, heightPixels, widthOut) {
    const font = fontFamily(fontFile);
    if (font.state !== 'ready') {
        HEAP32[widthOut >> 2] = font.state === 'loading' ? -1 : 0;
        return 0;
    }
    textCanvas = textCanvas || document.createElement('canvas');
    const g = textCanvas.getContext('2d', {willReadFrequently: true});
    const style = fontPixels + 'px "' + font.family + '"';
    g.font = style;
    const lines = text.split('\n');
    const metrics = lines.map((line) => g.measureText(line));
    const width = Math.max(1, Math.ceil(Math.max(...metrics.map((m) => m.width))));
    const lineHeight = heightPixels / lines.length;
    textCanvas.width = width;
    textCanvas.height = heightPixels;
    g.font = style;
    g.fillStyle = '#fff';
    g.textBaseline = 'alphabetic';
    lines.forEach((line, i) => g.fillText(line, 0, i * lineHeight + metrics[i].fontBoundingBoxAscent));
    const pixels = g.getImageData(0, 0, width, heightPixels).data;
    const address = Module._malloc(pixels.length);
    HEAPU8.set(pixels, address);
    HEAP32[widthOut >> 2] = width;
    return address;
}

// Fingers get small ids, reused once lifted, as a phone's touch screen gives them.
const fingers = new Map();
function canvasPoint(event) {
    const box = canvas.getBoundingClientRect();
    const x = (event.clientX - box.left) / box.width * kCanvasWidth;
    const y = (1 - (event.clientY - box.top) / box.height) * kCanvasHeight;
    // A captured finger that slides into the bands stays on the canvas's edge.
    return [Math.min(Math.max(x, 0), kCanvasWidth), Math.min(Math.max(y, 0), kCanvasHeight)];
}
function send(phase, finger, event) {
    if (!Module.calledRun) return;
    const [x, y] = canvasPoint(event);
    Module._pk_touch(phase, finger, x, y);
}
canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    audio.unlock();
    if (fingers.has(event.pointerId)) return;
    const used = new Set(fingers.values());
    let finger = 0;
    while (used.has(finger)) ++finger;
    fingers.set(event.pointerId, finger);
    try {
        canvas.setPointerCapture(event.pointerId);
    } catch (e) {
        // Capture is a nicety: without it a finger leaving the canvas ends at the canvas's edge.
    }
    send(0, finger, event);
});
canvas.addEventListener('pointermove', (event) => {
    const finger = fingers.get(event.pointerId);
    if (finger !== undefined) send(1, finger, event);
});
for (const [kind, phase] of [['pointerup', 2], ['pointercancel', 3]]) {
    canvas.addEventListener(kind, (event) => {
        const finger = fingers.get(event.pointerId);
        if (finger === undefined) return;
        fingers.delete(event.pointerId);
        send(phase, finger, event);
    });
}
// No scrolling, zooming, text selection or context menu on the game.
for (const kind of ['touchstart', 'touchmove', 'gesturestart', 'contextmenu', 'dblclick']) {
    canvas.addEventListener(kind, (event) => event.preventDefault(), {passive: false});
}

// Phones take WebGL contexts back under memory pressure; asking to keep it lets the browser restore it.
canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();
    if (Module.calledRun) Module._pk_drawing_context(0);
});
canvas.addEventListener('webglcontextrestored', () => {
    if (Module.calledRun) Module._pk_drawing_context(1);
});

document.addEventListener('visibilitychange', () => {
    if (Module.calledRun) Module._pk_page_visible(document.hidden ? 0 : 1);
});

// The preloaded files are in place once the runtime is up: start the fonts and sounds then, so
// the first frames already have them.
const embedderReady = Module.onRuntimeInitialized;
Module.onRuntimeInitialized = () => {
    for (const name of Module.FS.readdir(kAssets)) {
        if (name.toLowerCase().endsWith('.ttf')) fontFamily(name);
    }
    if (audio.ensureContext()) audio.prefetch();
    if (embedderReady) embedderReady();
};

Module.pkPage = {
    audio: audio,
    rasteriseText: rasteriseText,
    openURL(text) {
        console.log('open URL requested: ' + text);
        canvas.dispatchEvent(new CustomEvent('pizzakitchen:openurl', {detail: text, bubbles: true}));
    },
    startsPaused() { return new URLSearchParams(window.location.search).has('paused'); },
    cannotStart(reason) {
        if (Module.onCannotStart) Module.onCannotStart(reason);
    },
    firstFrameDrawn() {
        Module.firstFrameMs = performance.now();
        if (Module.onFirstFrame) Module.onFirstFrame();
    },
    fontsReady() { return [...fonts.values()].every((font) => font.state !== 'loading'); },
};
})();
