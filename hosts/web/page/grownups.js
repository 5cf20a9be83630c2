// The grown-ups' corner: a link the child's tap asks for (More) opens a gate instead of the link. A
// parent passes the gate at once (hold the two shapes the sentence names, together, for 3 seconds);
// a child who cannot read does not know which two, and a big green button takes the child back.
// Behind it: sound and music switches, kept for the next visit, what was asked for (shown, never
// followed), and what this game does with data. While it is open the game is paused, as for a
// hidden tab.
(function() {
'use strict';
const kHoldSeconds = 3;
const kSettingsKey = 'pizza-kitchen.settings';
const kShapes = {
    circle: '<circle cx="50" cy="50" r="42" fill="#4f8fe8"/>',
    square: '<rect x="10" y="10" width="80" height="80" rx="8" fill="#e8512f"/>',
    triangle: '<polygon points="50,6 95,90 5,90" fill="#4fb548"/>',
    star: '<polygon points="50,4 62,38 98,38 69,60 80,95 50,74 20,95 31,60 2,38 38,38" fill="#f6c445"/>',
};
const kBackArrow = '<svg viewBox="0 0 100 100"><polygon points="18,50 58,14 58,36 86,36 86,64 58,64 58,86" ' +
    'fill="#fff6e0"/></svg>';

const root = document.createElement('div');
root.id = 'grownups';
root.innerHTML = `
  <button class="back" type="button" aria-label="back to the game">${kBackArrow}</button>
  <div class="card" id="gate">
    ${Object.keys(kShapes).map((s) => `<button class="shape" type="button" data-shape="${s}" aria-label="${s}">
      <svg viewBox="0 0 100 100">${kShapes[s]}</svg></button>`).join('')}
    <p id="gate-words"></p>
    <div id="gate-progress"><div></div></div>
  </div>
  <div class="card" id="corner" hidden>
    <h1>Grown-ups' corner</h1>
    <label>Sound effects <input type="checkbox" id="setting-effects"></label>
    <label>Music <input type="checkbox" id="setting-music"></label>
    <p><button type="button" id="corner-wall">See the pizza wall</button></p>
    <p>The game asked to open this; this page never follows links:</p>
    <p class="request" id="corner-request"></p>
    <p>Pizza Kitchen collects nothing, shows no ads and sends nothing anywhere: it plays on this device
       alone.</p>
  </div>`;
document.body.appendChild(root);
const gate = root.querySelector('#gate');
const corner = root.querySelector('#corner');
const words = root.querySelector('#gate-words');
const progress = root.querySelector('#gate-progress div');

function loadSettings() {
    try {
        return {effects: true, music: true, ...JSON.parse(localStorage.getItem(kSettingsKey) || '{}')};
    } catch (e) {
        return {effects: true, music: true};
    }
}
const settings = loadSettings();
function applySettings() {
    const audio = window.Module && Module.pkPage && Module.pkPage.audio;
    if (audio) audio.setMuted(!settings.effects, !settings.music);
}
for (const kind of ['effects', 'music']) {
    const box = root.querySelector('#setting-' + kind);
    box.checked = settings[kind];
    box.addEventListener('change', () => {
        settings[kind] = box.checked;
        try {
            localStorage.setItem(kSettingsKey, JSON.stringify(settings));
        } catch (e) {
            console.warn('the sound settings cannot be kept for the next visit: ' + e);
        }
        applySettings();
    });
}

// Two named shapes, held together; the sentence changes each time the gate opens.
let wanted = [];
const held = new Map();
let holdStart = null;
let holdTimer = 0;
function resetHold() {
    holdStart = null;
    clearTimeout(holdTimer);
    progress.style.transition = 'none';
    progress.style.width = '0';
}
function checkHold() {
    const shapes = new Set(held.values());
    const right = shapes.size === 2 && wanted.every((s) => shapes.has(s));
    if (!right) {
        resetHold();
        return;
    }
    if (holdStart !== null) return;
    holdStart = performance.now();
    progress.style.transition = `width ${kHoldSeconds}s linear`;
    progress.style.width = '100%';
    holdTimer = setTimeout(() => {
        held.clear();
        resetHold();
        showCorner();
    }, kHoldSeconds * 1000);
}
for (const button of gate.querySelectorAll('.shape')) {
    button.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        held.set(event.pointerId, button.dataset.shape);
        button.classList.add('held');
        checkHold();
    });
}
function release(event) {
    const shape = held.get(event.pointerId);
    if (shape === undefined) return;
    held.delete(event.pointerId);
    if (![...held.values()].includes(shape)) {
        const button = gate.querySelector(`[data-shape="${shape}"]`);
        if (button) button.classList.remove('held');
    }
    checkHold();
}
for (const kind of ['pointerup', 'pointercancel']) root.addEventListener(kind, release);
// touch-action: none already keeps the page still; touchstart is left alone so taps stay clicks.
root.addEventListener('contextmenu', (event) => event.preventDefault());

function showCorner() {
    gate.hidden = true;
    corner.hidden = false;
}
function close() {
    root.classList.remove('open');
    held.clear();
    resetHold();
    for (const button of gate.querySelectorAll('.shape')) button.classList.remove('held');
    if (window.Module && Module.pkPage) Module.pkPage.setCovered(false);
}
root.querySelector('.back').addEventListener('click', close);
root.querySelector('#corner-wall').addEventListener('click', () => {
    close();
    if (window.Module && Module.pkPage) Module.pkPage.openPizzaWall();
});

window.pkGrownUps = {
    // Opens the gate in front of the game for `request` (what the game asked to open).
    open(request) {
        const names = Object.keys(kShapes);
        const first = names[Math.floor(Math.random() * names.length)];
        const others = names.filter((n) => n !== first);
        wanted = [first, others[Math.floor(Math.random() * others.length)]];
        words.textContent = `Grown-ups: hold the ${wanted[0]} and the ${wanted[1]} together for ${kHoldSeconds} seconds.`;
        root.querySelector('#corner-request').textContent = request;
        gate.hidden = false;
        corner.hidden = true;
        root.classList.add('open');
        if (window.Module && Module.pkPage) Module.pkPage.setCovered(true);
    },
    close,
    isOpen() { return root.classList.contains('open'); },
    // The two shapes the sentence names, for the browser tests.
    wantedShapes() { return wanted.slice(); },
    applySettings,
};
applySettings();
})();
