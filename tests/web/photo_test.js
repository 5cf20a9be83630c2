// The keepsake in the browser: the finale's photo is drawn with WebGL and kept in IndexedDB, the pizza
// wall shows it, it is still there after a reload, the page keeps only the newest 24, numbers them on
// from the largest it holds, and asks the browser to keep its store.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {PNG} = require('pngjs');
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

// Writes `keys` straight into the page's photo store (a tiny PNG-like value each), replacing what it held.
function seedStore(keys) {
    return suite.game.page.evaluate((names) => new Promise((resolve, reject) => {
        const request = indexedDB.open('pizza-kitchen', 1);
        request.onsuccess = () => {
            const transaction = request.result.transaction('photos', 'readwrite');
            const shelf = transaction.objectStore('photos');
            shelf.clear();
            for (const name of names) shelf.put(new Uint8Array([137, 80, 78, 71]), name);
            transaction.oncomplete = () => {
                request.result.close();
                resolve();
            };
            transaction.onabort = () => reject(transaction.error);
        };
        request.onerror = () => reject(request.error);
    }), keys);
}
const storedKeys = () => suite.game.page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('pizza-kitchen', 1);
    request.onsuccess = () => {
        const all = request.result.transaction('photos').objectStore('photos').getAllKeys();
        all.onsuccess = () => {
            request.result.close();
            resolve(all.result);
        };
    };
}));

test('photo names: the next comes after the largest kept, by number; keys not ours stay untouched', async () => {
    const kCases = [
        {stored: ['pizza-zz', 'notes', 'pizza-000007'], own: 1, next: 'pizza-000008'},
        {stored: ['pizza-999999', 'pizza-1000000', 'pizza-000002'], own: 3, next: 'pizza-1000001'},
        {stored: ['pizza-999999999999999999'], own: 1, next: ''},
    ];
    for (const {stored, own, next} of kCases) {
        await seedStore(stored);
        await suite.game.open(suite.site.origin);
        await suite.game.page.waitForFunction((n) => Module.pkPage.photos.names().length === n, own, {polling: 50});
        const kept = await suite.game.page.evaluate(() => {
            const pixel = new Uint8Array([255, 200, 0, 255]);
            const names = [];
            for (let i = 0; i < 30; ++i) names.push(Module.pkPage.photos.keep(pixel, 1, 1));
            return names;
        });
        assert.equal(kept[0], next, stored.join(' '));
        assert.equal(new Set(kept).size, next ? 30 : 1, 'no name given twice');
        const names = await photoNames();
        assert.equal(names.length, next ? 24 : own);
        if (next) assert.equal(names[23], kept[29], 'the newest is kept');
        await suite.game.page.waitForFunction(() => Module.pkPage.photos.pending === 0, null, {polling: 50});
        const keys = await storedKeys();
        for (const foreign of stored.filter((key) => !/^pizza-\d{6,18}$/.test(key))) {
            assert.ok(keys.includes(foreign), `${foreign} left in the store`);
        }
    }
    await seedStore([]);
});

test('the first photo kept asks the browser, once, to keep the store', async () => {
    await suite.game.open(suite.site.origin);
    await suite.game.page.evaluate(() => {
        window.persistAsked = 0;
        navigator.storage.persist = () => {
            ++window.persistAsked;
            return Promise.resolve(true);
        };
        const pixel = new Uint8Array([255, 200, 0, 255]);
        Module.pkPage.photos.keep(pixel, 1, 1);
        Module.pkPage.photos.keep(pixel, 1, 1);
    });
    await suite.game.page.waitForFunction(() => Module.pkPage.photos.pending === 0, null, {polling: 50});
    assert.equal(await suite.game.page.evaluate(() => window.persistAsked), 1);
    await seedStore([]);
});

test('a drawn photo asked for at once has the pixels of one read back on later frames', async () => {
    await suite.game.open(suite.site.origin);
    const errorsBefore = suite.game.errors.length;
    const [early, late] = await suite.game.page.evaluate(() => {
        // The frame just drawn is still in the drawing buffer within this task.
        Module._pk_test_advance(1);
        const photos = Module.pkPage.photos;
        const names = [photos.keepDrawn(96, 64), photos.keepDrawn(96, 64)];
        photos.read(names[0]);
        return names;
    });
    await suite.game.page.waitForFunction(() => Module.pkPage.photos.pending === 0, null, {polling: 50});
    const [earlyPng, latePng] = await suite.game.page.evaluate(
        (names) => names.map((name) => [...Module.pkPage.photos.read(name)]), [early, late]);
    const [a, b] = [earlyPng, latePng].map((bytes) => PNG.sync.read(Buffer.from(bytes)));
    assert.deepEqual([a.width, a.height, b.width, b.height], [96, 64, 96, 64]);
    assert.ok(a.data.equals(b.data));
    assert.ok(a.data.some((value, i) => i % 4 !== 3 && value !== a.data[0]), 'the frame was drawn into the photo');
    assert.deepEqual(suite.game.errors.slice(errorsBefore), []);
    await seedStore([]);
});
