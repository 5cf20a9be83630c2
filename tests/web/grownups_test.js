// The grown-ups' corner in the browser: More keeps its click and its touch line and then meets a gate
// that only a reader passes (the bar fills for any two shapes, the full hold decides, every full hold draws
// a new pair, two right ones in a row pass and a wrong one starts over); the game pauses behind it without
// cancelling a finger; the corner speaks to parents in words, with targets a finger hits; the sound,
// short-waits, hint-delay, easy-touch and calm-motion settings are kept for the next visit (calm motion
// follows the system's reduced motion until chosen); an ad slot the game asks for by itself opens nothing.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const {PNG} = require('pngjs');
const {openGameForSuite, holdShapes, namedShapes: readShapes, passGate} = require('./harness');

const suite = openGameForSuite((game) => game.page.clock.install());
const kShapes = ['circle', 'square', 'triangle', 'star', 'heart', 'moon'];
const kMenuMore = [106, 98];

const page = () => suite.game.page;
const gateIsOpen = () => page().evaluate(() => document.getElementById('grownups').classList.contains('open'));
const cornerIsOpen = () => page().evaluate(() => !document.getElementById('corner').hidden);
const sentence = () => page().locator('#gate-words').textContent();
const barRunning = () => page().evaluate(() => document.querySelector('#gate-progress div').style.width === '100%');
const namedShapes = () => readShapes(page());
const hold = (shapes, seconds, {lookAfter = 0, during} = {}) =>
    holdShapes(page(), shapes, seconds * 1000, {lookAfterMs: lookAfter * 1000, during});

async function openGateFromMore() {
    await suite.game.openScreen('Main_Screen');
    await suite.game.advance(3);
    await suite.game.tap(...kMenuMore);
    await page().waitForFunction(() => document.getElementById('grownups').classList.contains('open'));
}

// Passes the gate as a grown-up who reads the sentence does.
async function openCorner() {
    await openGateFromMore();
    assert.equal(await passGate(page()), true);
}

// Turns or resizes the screen and waits until the page has fitted the canvas to it: a tap aimed before
// that lands where the canvas was.
async function resizeTo(width, height) {
    await page().setViewportSize({width, height});
    await page().waitForFunction(([w, h]) => {
        const box = document.getElementById('canvas').getBoundingClientRect();
        return Math.abs(box.width - 768 * Math.min(w / 768, h / 1024)) < 1;
    }, [width, height]);
}

async function closeGate() {
    await page().locator('#grownups .back').tap();
    assert.equal(await gateIsOpen(), false);
}

// Watches, inside the page, what has happened by the moment the gate shows.
function watchGateOpening() {
    return page().evaluate(() => {
        window.pkLines = [];
        const log = console.log;
        console.log = (...args) => {
            window.pkLines.push(args.join(' '));
            log.apply(console, args);
        };
        window.pkAtGate = null;
        const root = document.getElementById('grownups');
        new MutationObserver((_, observer) => {
            if (!root.classList.contains('open')) return;
            observer.disconnect();
            window.pkAtGate = {
                lines: window.pkLines.slice(),
                effects: Module.pkPage.audio.effectsStarted,
            };
        }).observe(root, {attributes: true});
        return Module.pkPage.audio.effectsStarted;
    });
}

for (const {screen, at, wait, click} of [
         {screen: 'lodingscreen', at: [640, 130], wait: 9, click: 'Button_Click.mp3'},
         {screen: 'Main_Screen', at: kMenuMore, wait: 3, click: 'save_sfx.mp3'},
     ]) {
    test(`More on ${screen} writes its touch line and plays ${click} before the gate shows`, async () => {
        await suite.game.openScreen(screen);
        await suite.game.advance(wait);
        // The first touch unlocks the sound; from the second on, every effect asked for plays.
        await suite.game.tap(384, 1000);
        const effectsBefore = await watchGateOpening();
        await suite.game.tap(...at);
        await page().waitForFunction(() => window.pkAtGate !== null);
        const atGate = await page().evaluate(() => window.pkAtGate);
        assert.ok(atGate.lines.includes(`x= ${at[0]}.000000  y = ${at[1]}.000000`), atGate.lines.join('\n'));
        assert.equal(atGate.effects, effectsBefore + 1, 'the click started before the gate');
        assert.equal(await page().evaluate(() => Module.pkPage.audio.suspended), true, 'paused once it shows');
        await closeGate();
    });
}

test('a finger still on the game when More opens the gate goes on to its own end; the game pauses after', async () => {
    await suite.game.openScreen('Main_Screen');
    await suite.game.advance(3);
    const cdp = await page().context().newCDPSession(page());
    const [restX, restY] = await suite.game.cssPoint(600, 700);
    const [moreX, moreY] = await suite.game.cssPoint(...kMenuMore);
    const resting = {x: restX, y: restY, id: 0};
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [resting]});
    const more = {x: moreX, y: moreY, id: 1};
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [resting, more]});
    // Chromium's touchEnd names the points that lift.
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: [more]});
    await page().waitForFunction(() => document.getElementById('grownups').classList.contains('open'));
    assert.equal(await page().evaluate(() => Module.pkPage.audio.suspended), false, 'not paused under a finger');
    const moved = {...resting, x: restX + 20};
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [moved]});
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: [moved]});
    await cdp.detach();
    assert.ok(suite.game.lines.includes('x= 620.000000  y = 700.000000'), 'the resting finger ended where it lifted');
    assert.equal(await page().evaluate(() => Module.pkPage.audio.suspended), true);
    await closeGate();
});

test('the bar fills for any two shapes; every full hold draws a new pair; two right ones in a row pass', async () => {
    await openGateFromMore();
    const words = await sentence();
    const wanted = await namedShapes();
    assert.equal(wanted.length, 2, words);
    const wrong = kShapes.filter((s) => !wanted.includes(s));
    let wrongBar = null;
    assert.equal(await hold([wrong[0], wrong[1]], 1, {lookAfter: 0.5, during: async () => { wrongBar = await barRunning(); }}),
                 false);
    assert.equal(wrongBar, true, 'the bar moves for a wrong pair too');
    assert.equal(await sentence(), words, 'a hold let go early decides nothing');
    for (const [why, shapes, seconds] of [
             ['a quick tap', wanted, 0.1],
             ['the right two and a third', [...wanted, wrong[0]], 3.5],
             ['the right two, let go too soon', wanted, 2.5],
         ]) {
        assert.equal(await hold(shapes, seconds), false, why);
    }
    assert.equal(await sentence(), words);
    assert.equal(await hold([wanted[0], wrong[0]], 3.5), false, 'one right shape and one wrong one, held full');
    const redrawn = await namedShapes();
    assert.notDeepEqual(redrawn.slice().sort(), wanted.slice().sort(), 'a wrong full hold draws a new pair');
    assert.equal(await hold(redrawn, 3.1), false, 'one right hold is not enough');
    const second = await namedShapes();
    assert.match(await sentence(), /^Once more: /);
    assert.notDeepEqual(second.slice().sort(), redrawn.slice().sort(), 'a right hold draws a new pair too');
    const wrongNow = kShapes.filter((s) => !second.includes(s));
    assert.equal(await hold([wrongNow[0], wrongNow[1]], 3.5), false, 'a wrong hold after a right one');
    assert.match(await sentence(), /^Grown-ups: /, 'a wrong hold starts over');
    assert.equal(await hold(await namedShapes(), 3.1), false, 'after starting over one right hold is not enough');
    assert.equal(await hold(await namedShapes(), 3.1), true, 'two right holds in a row pass');
    assert.equal(await page().locator('#corner-request').textContent(), 'a link to more games');
    assert.doesNotMatch(await page().locator('#corner').innerText(), /Chartboost/);
    await closeGate();
});

test('trying pairs, as a child who cannot read does, never passes', async () => {
    // The strategy that passed the old gate every time: try pairs until the bar moves, then hold on.
    // Now the bar moves for the first pair tried, so an attempt ends on one blind full hold, which a
    // pass needs twice in a row, right each time.
    const pairs = [];
    for (let i = 0; i < kShapes.length; ++i) {
        for (let j = i + 1; j < kShapes.length; ++j) pairs.push([kShapes[i], kShapes[j]]);
    }
    let passes = 0;
    for (let attempt = 0; attempt < 20; ++attempt) {
        await openGateFromMore();
        if (await hold(pairs[(attempt * 7) % pairs.length], 3.5)) ++passes;
        await closeGate();
    }
    assert.equal(passes, 0, `${passes} of 20 attempts passed`);
    console.log(`figures: the pair-trying strategy passed ${passes} of 20 attempts`);
});

test('a grown-up who reads the sentence passes in under 10 seconds, with both fingers landing at once', async () => {
    await openGateFromMore();
    const opened = await page().evaluate(() => performance.now());
    assert.equal(await passGate(page()), true);
    const seconds = (await page().evaluate(() => performance.now()) - opened) / 1000;
    assert.ok(seconds < 10, `${seconds} s`);
    await closeGate();
});

test('a page script cannot press the gate: made-up pointer events and clicks move nothing', async () => {
    await openGateFromMore();
    const words = await sentence();
    await page().evaluate(() => {
        for (const button of document.querySelectorAll('#gate .shape')) {
            button.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true, pointerId: 7}));
        }
        document.getElementById('corner-wall').click();
    });
    await page().clock.runFor(3500);
    assert.equal(await cornerIsOpen(), false);
    assert.equal(await sentence(), words);
    assert.notEqual(await suite.game.screenName(), 'Pizza_Wall');
    await closeGate();
});

test('behind the gate the corner\'s targets are finger-sized on a phone, and the pizza wall opens', async () => {
    await resizeTo(390, 844);
    await openCorner();
    const targets = ['#setting-effects', '#setting-music', '#setting-short-waits', '#setting-easy-touch',
        '#setting-calm-motion', '#corner-wall', '#grownups .back', '#setting-hint-delay .choice'];
    for (const target of targets) {
        for (const box of await Promise.all((await page().locator(target).all()).map((t) => t.boundingBox()))) {
            assert.ok(box.width >= 44 && box.height >= 44, `${target}: ${box.width} x ${box.height}`);
        }
    }
    await page().locator('#corner-wall').tap();
    await suite.game.advance(0.1);
    assert.equal(await gateIsOpen(), false);
    assert.equal(await suite.game.screenName(), 'Pizza_Wall');
    await resizeTo(768, 1024);
});

test('the game\'s last frame stays behind the gate when the tablet turns', async () => {
    await openGateFromMore();
    await resizeTo(1024, 768);
    await page().evaluate(() => new Promise(requestAnimationFrame));
    await page().evaluate(() => document.getElementById('grownups').classList.remove('open'));
    const shot = await page().locator('#canvas').screenshot();
    await page().evaluate(() => document.getElementById('grownups').classList.add('open'));
    // A cleared canvas is one colour; the menu has hundreds.
    const picture = PNG.sync.read(shot);
    const colours = new Set();
    for (let i = 0; i < picture.data.length; i += 4) colours.add(picture.data.readUInt32BE(i));
    assert.ok(colours.size > 100, `${colours.size} colours`);
    await closeGate();
    await resizeTo(768, 1024);
});

test('the sound switches silence effects and music and are kept for the next visit', async () => {
    await openCorner();
    await page().locator('#setting-music').uncheck();
    const audio = () => page().evaluate(() => {
        const a = Module.pkPage.audio;
        return {music: a.musicGain.gain.value, effects: a.effectsGain.gain.value};
    });
    assert.equal((await audio()).music, 0);
    assert.ok((await audio()).effects > 0);
    await page().reload();
    await page().waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null, {polling: 100});
    assert.equal((await audio()).music, 0);
    assert.equal(await page().locator('#setting-music').isChecked(), false);
    await page().evaluate(() => localStorage.clear());
});

test('short waits, off at first, hold the ad loading bar 1 s instead of 10 s and are kept for the next visit',
     async () => {
         // The scene after the sauce station opens the assembly station once its bar is full.
         const screenAfter = async (seconds) => {
             await page().evaluate(() => Module._pk_test_set_which_view(3));
             await suite.game.openScreen('Loading_Ad_Screen');
             await suite.game.advance(seconds);
             return suite.game.screenName();
         };
         assert.equal(await screenAfter(1.5), 'Loading_Ad_Screen');
         await openCorner();
         assert.equal(await page().locator('#setting-short-waits').isChecked(), false);
         await page().locator('#setting-short-waits').check();
         await closeGate();
         assert.equal(await screenAfter(1.5), 'Add_Sauce_4_play_area');
         await page().reload();
         await suite.game.ready();
         assert.equal(await page().locator('#setting-short-waits').isChecked(), true);
         assert.equal(await screenAfter(1.5), 'Add_Sauce_4_play_area');
         await page().evaluate(() => localStorage.clear());
         await page().reload();
         await suite.game.ready();
     });

// What the game itself holds: "hint-delay 5, easy-touch off, calm-motion off".
const gameSettings = () => page().evaluate(() => Module.UTF8ToString(Module._pk_test_settings()));
const reloadGame = async () => {
    await page().reload();
    await suite.game.ready();
};

test('the hand\'s delay, easy touch and calm motion reach the game and are kept for the next visit', async () => {
    assert.equal(await gameSettings(), 'hint-delay 5, easy-touch off, calm-motion off');
    await openCorner();
    assert.equal(await page().locator('#setting-hint-delay-5').isChecked(), true);
    assert.equal(await page().locator('#setting-easy-touch').isChecked(), false);
    assert.equal(await page().locator('#setting-calm-motion').isChecked(), false);
    await page().locator('#setting-hint-delay-20').tap();
    await page().locator('#setting-easy-touch').tap();
    await page().locator('#setting-calm-motion').tap();
    assert.equal(await gameSettings(), 'hint-delay 20, easy-touch on, calm-motion on', 'at once');
    await page().locator('#setting-hint-delay-off').tap();
    await closeGate();
    assert.equal(await gameSettings(), 'hint-delay off, easy-touch on, calm-motion on');
    await reloadGame();
    assert.equal(await gameSettings(), 'hint-delay off, easy-touch on, calm-motion on', 'before the corner opens');
    assert.equal(await page().locator('#setting-hint-delay-off').isChecked(), true);
    assert.equal(await page().locator('#setting-easy-touch').isChecked(), true);
    await page().evaluate(() => localStorage.clear());
    await reloadGame();
    assert.equal(await gameSettings(), 'hint-delay 5, easy-touch off, calm-motion off');
});

test('calm motion follows the system\'s reduced motion until a grown-up chooses it either way', async () => {
    await page().emulateMedia({reducedMotion: 'reduce'});
    // As the system asks, once the page hears of the change.
    await page().waitForFunction(() => Module.UTF8ToString(Module._pk_test_settings()).endsWith('calm-motion on'),
                                 null, {polling: 100});
    await reloadGame();
    assert.equal(await gameSettings(), 'hint-delay 5, easy-touch off, calm-motion on', 'from the start');
    await openCorner();
    assert.equal(await page().locator('#setting-calm-motion').isChecked(), true);
    await page().locator('#setting-calm-motion').tap();
    await closeGate();
    await reloadGame();
    assert.equal(await gameSettings(), 'hint-delay 5, easy-touch off, calm-motion off', 'the grown-up chose');
    await page().emulateMedia({reducedMotion: 'no-preference'});
    await page().evaluate(() => localStorage.clear());
    await reloadGame();
    assert.equal(await gameSettings(), 'hint-delay 5, easy-touch off, calm-motion off');
});

test('a request the game makes by itself, outside a touch (an ad slot), opens nothing', async () => {
    await page().evaluate(() => Module.pkPage.openURL('ca-app-pub-0000000000000000/0000000001'));
    await page().clock.runFor(100);
    assert.ok(suite.game.lines.includes('open URL requested: ca-app-pub-0000000000000000/0000000001'));
    assert.equal(await gateIsOpen(), false);
});
