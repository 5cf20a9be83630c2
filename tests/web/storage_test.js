// The game without the browser's storage: IndexedDB or localStorage missing, throwing from the very
// getter (as some privacy modes do), or full. The game starts and plays each time; photos that cannot
// be kept are said so in the grown-ups' corner, and the count of writes still pending never goes below
// nothing.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const {openSiteForSuite, newGamePage, passGate} = require('./harness');

const suite = openSiteForSuite();

// Each breaks the storage before any script of the page runs.
const kBroken = [
    {name: 'IndexedDB missing', photosKept: false,
     breakIt: () => Object.defineProperty(window, 'indexedDB', {get: () => undefined})},
    {name: 'IndexedDB throwing', photosKept: false, breakIt: () => Object.defineProperty(window, 'indexedDB', {
         get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
     })},
    {name: 'IndexedDB refusing to open', photosKept: false, breakIt: () => {
         IDBFactory.prototype.open = () => { throw new DOMException('denied', 'UnknownError'); };
     }},
    {name: 'IndexedDB full', photosKept: false, breakIt: () => {
         IDBObjectStore.prototype.put = () => { throw new DOMException('full', 'QuotaExceededError'); };
     }},
    {name: 'a write aborted', photosKept: false, breakIt: () => {
         const put = IDBObjectStore.prototype.put;
         IDBObjectStore.prototype.put = function(...args) {
             const request = put.apply(this, args);
             this.transaction.abort();
             return request;
         };
     }},
    {name: 'localStorage and sessionStorage throwing', photosKept: true, breakIt: () => {
         for (const name of ['localStorage', 'sessionStorage']) {
             Object.defineProperty(window, name, {get() { throw new DOMException('denied', 'SecurityError'); }});
         }
     }},
    {name: 'localStorage full', photosKept: true, breakIt: () => {
         Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
     }},
];

for (const {name, photosKept, breakIt} of kBroken) {
    test(`${name}: the game starts and plays, and the corner says whether photos are kept`, async () => {
        const context = await suite.site.browser.newContext({viewport: {width: 768, height: 1024}, hasTouch: true});
        await context.addInitScript(breakIt);
        const game = await newGamePage({newPage: () => context.newPage()});
        await game.open(suite.site.origin);
        await game.advance(8.5);
        await game.tap(412, 490);
        await game.advance(2.6);
        assert.equal(await game.screenName(), 'Main_Screen');
        const kept = await game.page.evaluate(() => Module.pkPage.photos.keep(new Uint8Array([255, 200, 0, 255]), 1, 1));
        assert.equal(kept, 'pizza-000001', 'the photo lasts at least as long as the page');
        await game.page.waitForFunction(() => Module.pkPage.photos.pending <= 0, null, {polling: 50});
        await game.page.waitForTimeout(100);
        assert.equal(await game.page.evaluate(() => Module.pkPage.photos.pending), 0);
        // The menu's More, and what a grown-up reads behind the gate.
        await game.page.clock.install();
        await game.tap(106, 98);
        await game.page.locator('#grownups.open').waitFor();
        assert.equal(await passGate(game.page), true);
        await game.page.locator('#setting-music').uncheck();
        const notice = await game.page.locator('#corner-photos').textContent();
        assert.equal(notice, photosKept ? '' : 'photos are not kept on this device');
        const uncaught = game.errors.filter((e) => !/^photos are not kept on this device: /.test(e));
        assert.deepEqual(uncaught, []);
        await context.close();
    });
}
