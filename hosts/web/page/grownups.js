// The grown-ups' corner: a link the child's tap asks for (More) opens a gate instead of the link. A
// parent passes the gate in a few seconds (twice, hold the two shapes the sentence names, together, for 3
// seconds); a child who cannot read does not know which two: the bar fills for any two shapes held, only
// the full hold decides, and every full hold draws a new pair, a new sentence and new places, so a right
// first hold looks the same as a wrong one. A wrong hold starts over: a blind pair is right 1 time in 15,
// two in a row 1 in 225. A big green button takes the child back. Behind the gate: sound, music and
// short-waits switches, the pointing hand's delay, easy touch and calm motion (on where the system asks
// for reduced motion, until a grown-up chooses), kept for the next visit, what was asked for (shown,
// never followed), and what this game does with data. While it is open the game is paused, as for a
// hidden tab. Runs in the game's own scope: the answer is nowhere a page script reaches, and only the
// browser's own pointer events (not a script's) move the gate.
(function() {
'use strict';
const kHoldSeconds = 3;
// Right holds in a row that open the corner, each under its own sentence.
const kRightHoldsToPass = 2;
const kSettingsKey = 'pizza-kitchen.settings';
const kShapes = {
    circle: '<circle cx="50" cy="50" r="42" fill="#4f8fe8"/>',
    square: '<rect x="10" y="10" width="80" height="80" rx="8" fill="#e8512f"/>',
    triangle: '<polygon points="50,6 95,90 5,90" fill="#4fb548"/>',
    star: '<polygon points="50,4 62,38 98,38 69,60 80,95 50,74 20,95 31,60 2,38 38,38" fill="#f6c445"/>',
    heart: '<path d="M50 90C20 66 6 50 6 32a22 22 0 0 1 44-6 22 22 0 0 1 44 6c0 18-14 34-44 58z" fill="#f48fb1"/>',
    moon: '<path d="M62 8a42 42 0 1 0 30 66A34 34 0 1 1 62 8z" fill="#9575cd"/>',
};
// What the game may ask for, in words for parents; the game's own keywords are never shown.
const kRequests = {Chartboost_othergames: 'a link to more games'};
// The settings' pictures, in the game's colours: a pointing hand (crossed out: never), a finger tapping
// twice, a gentle wave.
const kHand = '<path d="M34 52V22a8 8 0 0 1 16 0v24h2a7 7 0 0 1 14 0v2a7 7 0 0 1 14 0v18c0 16-10 26-26 26h-6' +
    'c-12 0-20-8-24-18l-8-20a7 7 0 0 1 12-6z" fill="#ffd54f" stroke="#4a2c1d" stroke-width="5" ' +
    'stroke-linejoin="round"/>';
const kNever = '<line x1="14" y1="86" x2="86" y2="14" stroke="#e53935" stroke-width="9" stroke-linecap="round"/>';
const kTapTap = '<circle cx="47" cy="22" r="9" fill="none" stroke="#4fc3f7" stroke-width="5"/>' +
    '<circle cx="47" cy="22" r="19" fill="none" stroke="#4fc3f7" stroke-width="4"/>' + kHand;
const kWave = '<path d="M8 56c14-14 28-14 42 0s28 14 42 0" fill="none" stroke="#9575cd" stroke-width="9" ' +
    'stroke-linecap="round"/>';
const picture = (drawing) => `<svg viewBox="0 0 100 100" aria-hidden="true">${drawing}</svg>`;
// The pointing hand's delays, in idle seconds (0: never), as the game takes them.
const kHintDelays = [5, 10, 20, 0];
const kBackArrow = '<svg viewBox="0 0 100 100" aria-hidden="true"><polygon ' +
    'points="18,50 58,14 58,36 86,36 86,64 58,64 58,86" fill="#fff6e0"/></svg>';

const root = document.createElement('div');
root.id = 'grownups';
root.innerHTML = `
  <button class="back" type="button" aria-label="Back to the game">${kBackArrow}</button>
  <div class="card" id="gate" role="dialog" aria-label="Grown-ups only">
    <p id="gate-words"></p>
    <div class="shapes">
    ${Object.keys(kShapes).map((s) => `<button class="shape" type="button" data-shape="${s}" aria-label="${s}">
      <svg viewBox="0 0 100 100" aria-hidden="true">${kShapes[s]}</svg></button>`).join('')}
    </div>
    <div id="gate-progress"><div></div></div>
  </div>
  <div class="card" id="corner" role="dialog" aria-label="Grown-ups' corner" hidden>
    <h1>Grown-ups' corner</h1>
    <label>Sound effects <input type="checkbox" id="setting-effects"></label>
    <label>Music <input type="checkbox" id="setting-music"></label>
    <label>Short waits: the "Loading.." bar between the stations lasts 1 second, not 10
      <input type="checkbox" id="setting-short-waits"></label>
    <fieldset id="setting-hint-delay">
      <legend>The pointing hand shows where to touch after this long without a tap</legend>
      <div class="choices">
      ${kHintDelays.map((s) => `<label class="choice">
        ${picture(s ? kHand : kHand + kNever)}<span>${s ? `${s} s` : 'Never'}</span>
        <input type="radio" name="hint-delay" id="setting-hint-delay-${s || 'off'}" value="${s}"
          aria-label="${s ? `after ${s} seconds` : 'never'}"></label>`).join('')}
      </div>
    </fieldset>
    <label class="pictured">${picture(kTapTap)}<span>Easy touch: a tap does what a drag does (tap the rolling
      pin to roll it; tap the sauce, then the pizza)</span> <input type="checkbox" id="setting-easy-touch"></label>
    <label class="pictured">${picture(kWave)}<span>Calm motion: the game's own hints and the photo fade
      gently instead of moving</span> <input type="checkbox" id="setting-calm-motion"></label>
    <p><button type="button" id="corner-wall">See the pizza wall</button></p>
    <p>The game asked to open <span id="corner-request"></span>. This page never follows links.</p>
    <p class="notice" id="corner-photos"></p>
    <p>Pizza Kitchen collects nothing, shows no ads and sends nothing anywhere: it plays on this device
       alone.</p>
  </div>`;
document.body.appendChild(root);
const gate = root.querySelector('#gate');
const shapesBox = root.querySelector('#gate .shapes');
const corner = root.querySelector('#corner');
const words = root.querySelector('#gate-words');
const progress = root.querySelector('#gate-progress div');
const page = () => Module.pkPage;

// The system's wish for less motion, followed until a grown-up chooses calm motion either way.
const reducedMotion = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
// The switches, by setting, and what each is until a grown-up changes it.
const kSwitches = {
    effects: {box: '#setting-effects', on: () => true},
    music: {box: '#setting-music', on: () => true},
    // The page shows no ads, so nothing waits for one: the game may hold its ad bar 1 s instead of 10 s.
    shortWaits: {box: '#setting-short-waits', on: () => false},
    easyTouch: {box: '#setting-easy-touch', on: () => false},
    calmMotion: {box: '#setting-calm-motion', on: () => Boolean(reducedMotion && reducedMotion.matches)},
};
function defaultSettings() {
    const defaults = {hintDelay: kHintDelays[0]};
    for (const kind of Object.keys(kSwitches)) defaults[kind] = kSwitches[kind].on();
    return defaults;
}
// Only what a grown-up changed is kept; the rest follows its default. Without storage (a private mode, a
// throwing getter, a full disk) the choices last for this visit.
function loadChosen() {
    try {
        const kept = JSON.parse(localStorage.getItem(kSettingsKey) || '{}');
        return kept && typeof kept === 'object' ? kept : {};
    } catch (e) {
        return {};
    }
}
const chosen = loadChosen();
if (!kHintDelays.includes(chosen.hintDelay)) delete chosen.hintDelay;
const settings = Object.assign(defaultSettings(), chosen);
// Called once the runtime is up, before the game starts, and on every change: a changed wait takes
// effect at the next one, a changed hint delay at the next idle spell.
function applySettings() {
    if (page()) page().audio.setMuted(!settings.effects, !settings.music);
    if (Module._pk_set_short_waits) Module._pk_set_short_waits(settings.shortWaits ? 1 : 0);
    if (Module._pk_set_hint_delay) Module._pk_set_hint_delay(settings.hintDelay);
    if (Module._pk_set_easy_touch) Module._pk_set_easy_touch(settings.easyTouch ? 1 : 0);
    if (Module._pk_set_calm_motion) Module._pk_set_calm_motion(settings.calmMotion ? 1 : 0);
}
function choose(kind, value) {
    chosen[kind] = value;
    settings[kind] = value;
    try {
        localStorage.setItem(kSettingsKey, JSON.stringify(chosen));
    } catch (e) {
        console.warn('the grown-ups\' settings cannot be kept for the next visit: ' + e);
    }
    applySettings();
}
// An object pattern in a for-of head does not survive the web build's minifier: plain names here.
for (const kind of Object.keys(kSwitches)) {
    const box = root.querySelector(kSwitches[kind].box);
    box.checked = settings[kind];
    box.addEventListener('change', () => choose(kind, box.checked));
}
for (const radio of root.querySelectorAll('#setting-hint-delay input')) {
    radio.checked = Number(radio.value) === settings.hintDelay;
    radio.addEventListener('change', () => {
        if (radio.checked) choose('hintDelay', Number(radio.value));
    });
}
if (reducedMotion && reducedMotion.addEventListener) {
    reducedMotion.addEventListener('change', () => {
        if ('calmMotion' in chosen) return;
        settings.calmMotion = reducedMotion.matches;
        root.querySelector(kSwitches.calmMotion.box).checked = settings.calmMotion;
        applySettings();
    });
}

function randomBelow(n) {
    const word = new Uint32Array(1);
    if (window.crypto && crypto.getRandomValues) return crypto.getRandomValues(word)[0] % n;
    return Math.floor(Math.random() * n);
}
function shuffled(list) {
    const out = list.slice();
    for (let i = out.length - 1; i > 0; --i) {
        const j = randomBelow(i + 1);
        const swapped = out[i];
        out[i] = out[j];
        out[j] = swapped;
    }
    return out;
}

// The answer: two shape names, a new pair for each sentence, and the right holds made so far.
let wanted = [];
let rightHolds = 0;
// The sentence for each right hold made so far; about as long as each other, so a glance tells nothing.
const kOpenings = ['Grown-ups', 'Once more'];
function drawPair() {
    const previous = wanted.slice().sort().join();
    do {
        wanted = shuffled(Object.keys(kShapes)).slice(0, 2);
    } while (wanted.slice().sort().join() === previous);
    words.textContent =
        `${kOpenings[rightHolds]}: hold the ${wanted[0]} and the ${wanted[1]} together for ${kHoldSeconds} seconds.`;
    for (const button of shuffled([...shapesBox.children])) shapesBox.appendChild(button);
}

// Fingers on the shapes, by pointer; the bar runs while exactly two shapes are held.
const held = new Map();
let barPair = '';
let holdTimer = 0;
// After a decision the bar waits until every finger has lifted.
let decided = false;
function heldPair() {
    const shapes = [...new Set(held.values())].sort();
    return shapes.length === 2 ? shapes : null;
}
function stopBar() {
    clearTimeout(holdTimer);
    holdTimer = 0;
    barPair = '';
    progress.style.transition = 'none';
    progress.style.width = '0';
}
function checkHold() {
    const pair = heldPair();
    if (!pair || decided) return stopBar();
    if (barPair === pair.join()) return;
    stopBar();
    barPair = pair.join();
    // Starts from empty in this frame, then fills: the transition needs the empty width laid out first.
    void progress.offsetWidth;
    progress.style.transition = `width ${kHoldSeconds}s linear`;
    progress.style.width = '100%';
    holdTimer = setTimeout(decide, kHoldSeconds * 1000);
}
function decide() {
    const pair = heldPair();
    stopBar();
    decided = true;
    rightHolds = pair && wanted.every((s) => pair.includes(s)) ? rightHolds + 1 : 0;
    if (rightHolds === kRightHoldsToPass) {
        showCorner();
    } else {
        drawPair();
    }
}
function markHeld() {
    const shapes = new Set(held.values());
    for (const button of shapesBox.children) button.classList.toggle('held', shapes.has(button.dataset.shape));
}
for (const button of shapesBox.children) {
    // No preventDefault here: the shapes' touch-action: none keeps the page still, and cancelling the
    // first pointerdown makes some engines drop a second finger landing with it.
    button.addEventListener('pointerdown', (event) => {
        if (!event.isTrusted || gate.hidden) return;
        held.set(event.pointerId, button.dataset.shape);
        markHeld();
        checkHold();
    });
}
function release(event) {
    if (!held.delete(event.pointerId)) return;
    if (held.size === 0) decided = false;
    markHeld();
    checkHold();
}
for (const kind of ['pointerup', 'pointercancel']) root.addEventListener(kind, release);
root.addEventListener('contextmenu', (event) => event.preventDefault());

function showCorner() {
    held.clear();
    markHeld();
    root.querySelector('#corner-photos').textContent = page() ? page().photos.notice() : '';
    gate.hidden = true;
    corner.hidden = false;
}
function close() {
    root.classList.remove('open');
    held.clear();
    decided = false;
    stopBar();
    markHeld();
    gate.hidden = false;
    corner.hidden = true;
    if (page()) page().setCovered(false);
}
root.querySelector('.back').addEventListener('click', close);
root.querySelector('#corner-wall').addEventListener('click', (event) => {
    if (!event.isTrusted || corner.hidden) return;
    close();
    if (page()) page().openPizzaWall();
});

Module.pkGrownUps = {
    // Opens the gate in front of the game for `request` (what the game asked to open).
    open(request) {
        rightHolds = 0;
        drawPair();
        root.querySelector('#corner-request').textContent = kRequests[request] || 'a link';
        held.clear();
        decided = false;
        stopBar();
        markHeld();
        gate.hidden = false;
        corner.hidden = true;
        root.classList.add('open');
        if (page()) page().setCovered(true);
    },
    isOpen() { return root.classList.contains('open'); },
    applySettings,
};
})();
