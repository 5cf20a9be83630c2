// The page side of the browser host, run before the game module starts: fits the canvas, turns
// pointer events into canvas points, plays sound through WebAudio, draws label text with the
// shipped font, streams the packages behind the splash, and reports visibility. It runs inside the
// game's own scope (page/module_scope_*.js): `Module` here is the game's, where the game, the photos
// (photos.js) and the gate (grownups.js) find Module.pkPage; `page` is the page's Module (index.html),
// which only lends settings and hears of the game through the callbacks below, called with the page's
// Module as `this`, so no handle on the game's scope ever reaches a page script.
(function() {
'use strict';
const page = window.Module;
function tellPage(callback, ...args) {
    if (typeof page[callback] === 'function') page[callback].apply(page, args);
}
const kAssets = '/assets/';
const canvas = Module.canvas;
// The game's canvas in design units, told by the game once it has started.
let design = null;

function fitCanvas() {
    if (!design) return;
    const scale = Math.min(window.innerWidth / design.width, window.innerHeight / design.height);
    const cssWidth = design.width * scale;
    const cssHeight = design.height * scale;
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    canvas.style.left = (window.innerWidth - cssWidth) / 2 + 'px';
    canvas.style.top = (window.innerHeight - cssHeight) / 2 + 'px';
    // Canvas pixels match device pixels, so the game stays sharp on dense screens.
    const density = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(cssWidth * density));
    canvas.height = Math.max(1, Math.round(cssHeight * density));
}
// While the game stands still (behind the gate) no frame comes to repaint the canvas a resize has
// cleared, so the last frame is drawn again at the new size.
window.addEventListener('resize', () => {
    fitCanvas();
    if (!foreground && Module.calledRun) Module._pk_redraw();
});

// A click already playing when the game is covered (More's, before the gate) ends first, within this
// time; a hidden page goes silent at once.
const kLastSoundMs = 1000;
const audio = {
    context: null,
    musicGain: null,
    effectsGain: null,
    buffers: new Map(),
    music: null,
    musicRequest: 0,
    effects: new Set(),
    // Effects asked for whose sound is still being decoded.
    starting: new Set(),
    effectsGeneration: 0,
    effectsStarted: 0,
    unlocked: false,
    suspended: false,
    // The game's volumes, and the grown-ups' switches that silence either.
    musicVolume: 1,
    effectsVolume: 1,
    musicMuted: false,
    effectsMuted: false,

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
                bytes = FS.readFile(kAssets + file);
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
    // Decodes every sound downloaded so far; called again as each package behind the splash arrives.
    prefetch() {
        for (const name of FS.readdir(kAssets)) {
            if (name.endsWith('.mp3')) this.buffer(name);
        }
    },
    // Music asked for before its file arrived starts when it does.
    pendingMusic: null,
    playMusic(file, loop) {
        if (!this.ensureContext()) return;
        if (!everythingArrived && !FS.analyzePath(kAssets + file).exists) {
            this.pendingMusic = {file, loop};
            return;
        }
        this.pendingMusic = null;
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
        this.musicVolume = volume;
        this.applyVolumes();
    },
    playEffect(file) {
        if (!this.ensureContext()) return;
        const generation = this.effectsGeneration;
        const started = this.buffer(file).then((decoded) => {
            this.starting.delete(started);
            // Effects asked for before the first touch or while hidden, or stopped meanwhile, are dropped
            // rather than saved up; the touch that unlocks the sound plays its own effect.
            if (!decoded || generation !== this.effectsGeneration || !this.unlocked || this.suspended) return;
            const source = this.context.createBufferSource();
            source.buffer = decoded;
            source.connect(this.effectsGain);
            source.onended = () => {
                this.effects.delete(source);
                if (this.suspended && this.effects.size === 0) this.standStill();
            };
            this.effects.add(source);
            ++this.effectsStarted;
            source.start();
        });
        this.starting.add(started);
    },
    // Settles once every effect asked for so far has started (or was dropped).
    effectsAskedStarted() { return Promise.all([...this.starting]); },
    stopAllEffects() {
        ++this.effectsGeneration;
        for (const source of this.effects) source.stop();
        this.effects.clear();
    },
    setEffectsVolume(volume) {
        this.effectsVolume = volume;
        this.applyVolumes();
    },
    setMuted(effectsMuted, musicMuted) {
        this.effectsMuted = effectsMuted;
        this.musicMuted = musicMuted;
        this.applyVolumes();
    },
    applyVolumes() {
        if (!this.ensureContext()) return;
        this.musicGain.gain.value = this.musicMuted ? 0 : this.musicVolume;
        this.effectsGain.gain.value = this.effectsMuted ? 0 : this.effectsVolume;
    },
    // Browsers start audio only from a user gesture.
    unlock() {
        this.unlocked = true;
        if (this.context && !this.suspended && this.context.state !== 'running') this.context.resume();
    },
    lastSoundTimer: 0,
    setSuspended(suspended) {
        this.suspended = suspended;
        clearTimeout(this.lastSoundTimer);
        if (!this.context) return;
        if (!suspended) {
            if (this.unlocked) this.context.resume();
        } else if (document.hidden || this.effects.size === 0) {
            this.standStill();
        } else {
            this.lastSoundTimer = setTimeout(() => this.standStill(), kLastSoundMs);
        }
    },
    standStill() {
        clearTimeout(this.lastSoundTimer);
        if (this.context && this.suspended) this.context.suspend();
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
            const bytes = FS.readFile(kAssets + file);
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

// White text on a transparent line: its RGBA rows and width, or no rows and a width of -1 to ask
// again (the font is loading) or 0 (it cannot be used).
function rasteriseText(fontFile, text, fontPixels, heightPixels) {
    const font = fontFamily(fontFile);
    if (font.state !== 'ready') return {width: font.state === 'loading' ? -1 : 0, rgba: null};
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
    return {width, rgba: g.getImageData(0, 0, width, heightPixels).data};
}

// Fingers get small ids, reused once lifted, as a phone's touch screen gives them.
const fingers = new Map();
// Canvas points as they are: a captured finger may slide past the edges, and the game decides.
function canvasPoint(event) {
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) / box.width * design.width,
            (1 - (event.clientY - box.top) / box.height) * design.height];
}
// What the game asks for while it handles a touch was asked for by the child's tap: the gate opens
// once that finger has ended, so the touch keeps its end (its log line) and its click.
let touchingFinger = -1;
let gateRequest = null;
function send(phase, finger, event) {
    if (!Module.calledRun || !design) return;
    const [x, y] = canvasPoint(event);
    touchingFinger = finger;
    try {
        Module._pk_touch(phase, finger, x, y);
    } finally {
        touchingFinger = -1;
    }
    if (phase >= 2) fingerEnded(finger);
}
function fingerEnded(finger) {
    if (gateRequest && gateRequest.finger === finger) {
        const request = gateRequest.text;
        gateRequest = null;
        audio.effectsAskedStarted().then(() => Module.pkGrownUps.open(request));
    }
    updateForeground();
}
// No preventDefault on pointerdown: the canvas's touch-action: none already stops scrolling and
// zooming, and cancelling the first finger's pointerdown makes Firefox drop a second finger landing
// with it.
canvas.addEventListener('pointerdown', (event) => {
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
// A fast finger moves several times between two animation frames; the browser hands the in-between
// samples to getCoalescedEvents, and each is a move of its own so a painted stroke stays solid.
canvas.addEventListener('pointermove', (event) => {
    const finger = fingers.get(event.pointerId);
    if (finger === undefined) return;
    const samples = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    for (const sample of samples.length > 0 ? samples : [event]) send(1, finger, sample);
});
for (const [kind, phase] of [['pointerup', 2], ['pointercancel', 3]]) {
    canvas.addEventListener(kind, (event) => {
        const finger = fingers.get(event.pointerId);
        if (finger === undefined) return;
        fingers.delete(event.pointerId);
        send(phase, finger, event);
    });
}
// No scrolling, zooming, text selection or context menu on the game (touchmove and gesturestart for
// the WebKit versions that pan or pinch despite touch-action).
for (const kind of ['touchmove', 'gesturestart', 'contextmenu', 'dblclick']) {
    canvas.addEventListener(kind, (event) => event.preventDefault(), {passive: false});
}

// Phones take WebGL contexts back under memory pressure; asking to keep it lets the browser restore it.
// A context that has not come back after a while (counted only while the page is shown) will not:
// the page then offers its retry instead of a frozen picture.
const kContextWaitMs = 5000;
let contextTimer = 0;
function waitForContext() {
    clearTimeout(contextTimer);
    if (!document.hidden) {
        contextTimer = setTimeout(() => {
            tellPage('onCannotContinue', 'the drawing surface did not come back');
        }, kContextWaitMs);
    }
}
let contextLost = false;
canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();
    contextLost = true;
    waitForContext();
    if (Module.calledRun) Module._pk_drawing_context(0);
});
canvas.addEventListener('webglcontextrestored', () => {
    contextLost = false;
    clearTimeout(contextTimer);
    if (Module.calledRun) Module._pk_drawing_context(1);
});
document.addEventListener('visibilitychange', () => {
    if (contextLost) waitForContext();
});

// A tab the browser discards while hidden is loaded again when the child comes back. One that was
// played (touched once the front of the game was in, as Play needs) then opens at the menu instead of
// the splash. Only Chromium says so (document.wasDiscarded); elsewhere the sign is the mark a played
// page leaves when hidden, which a page that really unloads (a reload, leaving the site) takes back
// on pagehide: a discarded or killed tab gets no pagehide.
const kPlayedKey = 'pizza-kitchen.played';
let touchedSinceArrival = false;
function markPlayed(played) {
    try {
        if (played) {
            sessionStorage.setItem(kPlayedKey, '1');
        } else {
            sessionStorage.removeItem(kPlayedKey);
        }
    } catch (e) {
        // Without session storage a discarded tab starts at the splash, as a new visit does.
    }
}
function wasPlayedBeforeDiscard() {
    try {
        return sessionStorage.getItem(kPlayedKey) === '1';
    } catch (e) {
        return false;
    }
}
canvas.addEventListener('pointerdown', () => {
    if (frontArrived) touchedSinceArrival = true;
});
document.addEventListener('visibilitychange', () => {
    if (document.hidden && touchedSinceArrival) markPlayed(true);
});
window.addEventListener('pagehide', (event) => {
    if (!event.persisted) markPlayed(false);
});

// The game is in the foreground only while the tab is shown and nothing of the page covers it. The
// gate covers it at once but pauses it only when no finger is left on the canvas, so it cancels no
// touch: a finger holding a tool goes on until it lifts.
let covered = false;
let foreground = true;
function updateForeground() {
    const now = !document.hidden && !(covered && fingers.size === 0);
    if (now === foreground || !Module.calledRun) return;
    foreground = now;
    Module._pk_page_visible(now ? 1 : 0);
}
document.addEventListener('visibilitychange', updateForeground);

// The preloaded files are in place once the runtime is up: start the fonts, sounds and pictures then,
// so the first frames already have them.
const embedderReady = Module.onRuntimeInitialized;
Module.onRuntimeInitialized = () => {
    for (const name of FS.readdir(kAssets)) {
        if (name.toLowerCase().endsWith('.ttf')) fontFamily(name);
    }
    if (audio.ensureContext()) audio.prefetch();
    Module.pkPictures.decodeArrived(Module.pkPage.assetDensity());
    Module.pkGrownUps.applySettings();
    if (embedderReady) embedderReady();
};

// The splash's files come with the code; the front of the game (what Play leads to: the menu, the
// pizza wall, the dough and sauce stations) and then the rest arrive while the splash plays, one after
// the other so the front has the whole link to itself.
let frontArrived = false;
let everythingArrived = false;
// Once every package is in, the calls the loaders were lent (page/module_scope_begin.js) are taken
// back: the page's Module keeps no way to write the game's files.
function retireLoaders() {
    for (const name of ['addRunDependency', 'removeRunDependency', 'FS_createPath', 'FS_createDataFile']) {
        delete page[name];
    }
}
const kStreamed = ['front', 'rest'];
let streaming = null;
function stream(part) {
    streaming = part;
    const file = part + '-' + (page.pkAssetDensity || 1) + 'x.js';
    const script = document.createElement('script');
    script.src = file;
    script.async = false;
    script.onerror = () => tellPage('onCannotContinue', file + ' did not download.');
    document.body.appendChild(script);
}
// A package's loader holds a run dependency until its files are in place.
Module.monitorRunDependencies = (left) => {
    if (streaming === null || left !== 0) return;
    const arrived = streaming;
    streaming = null;
    packageArrived(arrived);
    const next = kStreamed[kStreamed.indexOf(arrived) + 1];
    if (next) stream(next);
};
function packageArrived(part) {
    if (part === 'front') {
        frontArrived = true;
        page.frontArrivedMs = performance.now();
        if (wasPlayedBeforeDiscard()) Module._pk_resume_at_menu();
    } else {
        everythingArrived = true;
        page.everythingArrivedMs = performance.now();
        retireLoaders();
    }
    audio.prefetch();
    Module.pkPictures.decodeArrived(Module.pkPage.assetDensity());
    if (audio.pendingMusic) audio.playMusic(audio.pendingMusic.file, audio.pendingMusic.loop);
    if (everythingArrived) tellPage('onEverythingArrived');
}

// Copies `bytes` into memory taken with malloc, for the game to free; 0 (and an error line) when
// there is no memory for them, never a write at address 0.
function copyIn(bytes) {
    const address = Module._malloc(bytes.length);
    if (!address) {
        console.error('no memory for ' + bytes.length + ' bytes from the page');
        return 0;
    }
    HEAPU8.set(bytes, address);
    return address;
}

Module.pkPage = {
    frontArrived() { return frontArrived; },
    everythingArrived() { return everythingArrived; },
    audio: audio,
    photos: Module.pkPhotos,
    rasteriseText: rasteriseText,
    copyIn: copyIn,
    cString(text) { return copyIn(new TextEncoder().encode(text + '\0')); },
    // An embedding page may take the request itself by cancelling the event; otherwise a request
    // the child's tap made opens the grown-ups' gate once that finger has ended, and one the game made
    // by itself (an ad slot: this page shows no ads) is only logged.
    openURL(text) {
        console.log('open URL requested: ' + text);
        const event = new CustomEvent('pizzakitchen:openurl', {detail: text, bubbles: true, cancelable: true});
        const taken = !canvas.dispatchEvent(event);
        if (!taken && touchingFinger >= 0) gateRequest = {text, finger: touchingFinger};
    },
    // Opens the wall of the child's pizza photos (from the grown-ups' corner): a front screen.
    openPizzaWall() {
        if (Module.calledRun && frontArrived) Module._pk_open_pizza_wall();
    },
    // Something of the page (the grown-ups' corner) covers the game (true) or no longer does.
    setCovered(isCovered) {
        covered = isCovered;
        updateForeground();
    },
    setCanvasSize(width, height) {
        design = {width, height};
        fitCanvas();
    },
    // 2 when the page loaded the dense-screen pictures, else 1.
    assetDensity() { return page.pkAssetDensity || 1; },
    // `canDraw` false: the browser has no WebGL2, which nothing but another browser or its settings mend.
    cannotStart(reason, canDraw) { tellPage(canDraw ? 'onCannotStart' : 'onCannotDraw', reason); },
    firstFrameDrawn() {
        page.firstFrameMs = performance.now();
        tellPage('onFirstFrame');
        stream(kStreamed[0]);
    },
    fontsReady() { return [...fonts.values()].every((font) => font.state !== 'loading'); },
};
})();
