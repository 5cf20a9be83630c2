// The grown-ups' corner in the browser: a child's tap on More meets a gate that a quick tap or the
// wrong shapes do not pass and the two named shapes held together for 3 seconds do; the game pauses
// behind it; the sound switches are kept for the next visit; an ad slot the game asks for by itself
// opens nothing.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const {openGameForSuite} = require('./harness');

const suite = openGameForSuite((game) => game.page.clock.install());

async function shapeCentre(shape) {
    const box = await suite.game.page.locator(`#gate [data-shape="${shape}"]`).boundingBox();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

// Fingers down on `shapes` at once, `seconds` of page time, then all lifted.
async function hold(shapes, seconds) {
    const cdp = await suite.game.page.context().newCDPSession(suite.game.page);
    const points = await Promise.all(shapes.map(async (s, id) => ({...(await shapeCentre(s)), id})));
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: points});
    await suite.game.page.clock.runFor(seconds * 1000);
    const opened = await suite.game.page.evaluate(() => !document.getElementById('corner').hidden);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await cdp.detach();
    return opened;
}

async function openGateFromMore() {
    await suite.game.openScreen('Main_Screen');
    await suite.game.advance(3);
    await suite.game.tap(106, 98);
    assert.equal(await suite.game.page.evaluate(() => pkGrownUps.isOpen()), true);
}


test('the gate refuses a quick tap and the wrong shapes, and opens on the named two held for 3 s', async () => {
    await openGateFromMore();
    const wanted = await suite.game.page.evaluate(() => pkGrownUps.wantedShapes());
    const wrong = ['circle', 'square', 'triangle', 'star'].filter((s) => !wanted.includes(s));
    assert.equal(await hold(wanted, 0.1), false, 'a quick tap');
    assert.equal(await hold([wanted[0], wrong[0]], 3.5), false, 'one right shape and one wrong one');
    assert.equal(await hold([...wanted, wrong[0]], 3.5), false, 'the right two and a third');
    assert.equal(await hold(wanted, 2.5), false, 'the right two, let go too soon');
    assert.equal(await hold(wanted, 3.1), true, 'the right two for 3 s');
    assert.match(await suite.game.page.locator('#corner-request').textContent(), /Chartboost_othergames/);
    await suite.game.page.locator('#grownups .back').tap();
    assert.equal(await suite.game.page.evaluate(() => pkGrownUps.isOpen()), false);
});

test('the game stands still behind the gate and goes on when it closes', async () => {
    await openGateFromMore();
    assert.equal(await suite.game.page.evaluate(() => Module.pkPage.audio.suspended), true);
    await suite.game.page.locator('#grownups .back').tap();
    assert.equal(await suite.game.page.evaluate(() => Module.pkPage.audio.suspended), false);
});

test('the sound switches silence effects and music and are kept for the next visit', async () => {
    await openGateFromMore();
    const wanted = await suite.game.page.evaluate(() => pkGrownUps.wantedShapes());
    assert.equal(await hold(wanted, 3.1), true);
    await suite.game.page.locator('#setting-music').uncheck();
    const audio = () => suite.game.page.evaluate(() => {
        const a = Module.pkPage.audio;
        return {music: a.musicGain.gain.value, effects: a.effectsGain.gain.value};
    });
    assert.equal((await audio()).music, 0);
    assert.ok((await audio()).effects > 0);
    await suite.game.page.reload();
    await suite.game.page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null, {polling: 100});
    assert.equal((await audio()).music, 0);
    assert.equal(await suite.game.page.locator('#setting-music').isChecked(), false);
    await suite.game.page.evaluate(() => localStorage.clear());
});

test('behind the gate the pizza wall opens, and the gate goes', async () => {
    await openGateFromMore();
    const wanted = await suite.game.page.evaluate(() => pkGrownUps.wantedShapes());
    assert.equal(await hold(wanted, 3.1), true);
    await suite.game.page.locator('#corner-wall').tap();
    await suite.game.advance(0.1);
    assert.equal(await suite.game.page.evaluate(() => pkGrownUps.isOpen()), false);
    assert.equal(await suite.game.screenName(), 'Pizza_Wall');
});

test('a request the game makes by itself, outside a touch (an ad slot), opens nothing', async () => {
    await suite.game.page.evaluate(() => Module.pkPage.openURL('ca-app-pub-0000000000000000/0000000001'));
    assert.ok(suite.game.lines.includes('open URL requested: ca-app-pub-0000000000000000/0000000001'));
    assert.equal(await suite.game.page.evaluate(() => pkGrownUps.isOpen()), false);
});
