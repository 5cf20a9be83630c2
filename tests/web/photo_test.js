// The keepsake in the browser: the finale's photo is drawn with WebGL and kept in IndexedDB, the pizza
// wall shows it, it is still there after a reload, and the page keeps only the last 24.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {openGameForSuite} = require('./harness');

const kAssemblyScript = path.join(__dirname, '..', '..', 'replays', 'assembly.replay');

const suite = openGameForSuite();

// Plays a replay script's waits, taps and one-finger strokes on the page.
async function play(script) {
    let stroke = null;
    for (const line of script.split('\n')) {
        const [kind, ...args] = line.replace(/#.*/, '').trim().split(/\s+/);
        const numbers = args.map(Number);
        if (kind === 'wait') await suite.game.advance(numbers[0]);
        else if (kind === 'tap') await suite.game.tap(numbers[0], numbers[1]);
        else if (kind === 'down') stroke = [numbers];
        else if (kind === 'move') stroke.push(numbers);
        else if (kind === 'up') {
            stroke.push(numbers);
            await suite.game.touches([stroke]);
            stroke = null;
        }
    }
}

const photoNames = () => suite.game.page.evaluate(() => Module.pkPage.photos.names());

test('the finale keeps one photo of the pizza and the wall shows it', async () => {
    await suite.game.openScreen('Add_Sauce_4_play_area');
    await suite.game.advance(0.1);
    await play(fs.readFileSync(kAssemblyScript, 'utf8'));
    assert.equal(await suite.game.screenName(), 'Main_Screen');
    assert.deepEqual(await photoNames(), ['pizza-000001']);
    // A PNG of the pizza's 360 x 360 square: the size is in the header.
    const size = await suite.game.page.evaluate(() => {
        const png = Module.pkPage.photos.read('pizza-000001');
        const view = new DataView(png.buffer, png.byteOffset);
        return [view.getUint32(16), view.getUint32(20)];
    });
    assert.deepEqual(size, [360, 360]);
    await suite.game.advance(2.6);
    await suite.game.tap(670, 110);
    await suite.game.advance(0.1);
    assert.equal(await suite.game.screenName(), 'Pizza_Wall');
    assert.deepEqual(suite.game.errors, []);
});

test('the photo is still there after a reload, and only the last 24 are kept', async () => {
    await suite.game.open(suite.site.origin);
    await suite.game.page.waitForFunction(() => Module.pkPage.photos.names().length === 1, null, {polling: 50});
    await suite.game.page.evaluate(() => {
        const pixel = new Uint8Array([255, 200, 0, 255]);
        for (let i = 0; i < 30; ++i) Module.pkPage.photos.keep(pixel, 1, 1);
    });
    const names = await photoNames();
    assert.equal(names.length, 24);
    assert.equal(names[0], 'pizza-000008');
    assert.equal(names[23], 'pizza-000031');
    await suite.game.page.waitForFunction(() => Module.pkPage.photos.pending === 0, null, {polling: 50});
    await suite.game.open(suite.site.origin);
    await suite.game.page.waitForFunction(() => Module.pkPage.photos.names().length === 24, null, {polling: 50});
    assert.equal((await photoNames())[0], 'pizza-000008');
    assert.deepEqual(suite.game.errors, []);
});
