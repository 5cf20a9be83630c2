// The page's own frame loop on screens of other refresh rates: animation frames and the clock come
// from a fake that the test steps, so the game must keep 60 steps a second whatever the rate, and a
// long stall must not be played back in one burst.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const {openSiteInBrowser, newGamePage, installFakeScreen} = require('./harness');

let site;

before(async () => {
    site = await openSiteInBrowser();
});

after(async () => {
    if (site) await site.close();
});

// Steps the fake screen `count` times, `ms` apart, and returns the game frames stepped meanwhile.
async function framesOver(page, count, ms) {
    return page.evaluate(([n, interval]) => {
        const before = Module._pk_test_frames();
        for (let i = 0; i < n; ++i) pkFakeScreen.refresh(interval);
        return Module._pk_test_frames() - before;
    }, [count, ms]);
}

test('one second of animation frames steps the game 60 times at any refresh rate', async () => {
    const game = await newGamePage(site.browser);
    await game.page.addInitScript(installFakeScreen);
    await game.page.goto(`${site.origin}/index.html`);
    // Polled on a timer: playwright polls on animation frames by default, and here those are the fake's,
    // which run only when the test steps them, so a first frame drawn after the first poll went unseen.
    await game.page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null, {polling: 50});
    for (const hz of [60, 90, 120, 144]) {
        assert.equal(await framesOver(game.page, hz, 1000 / hz), 60, `${hz} Hz`);
    }
    assert.equal(await framesOver(game.page, 1, 5000), 4, 'a five-second stall catches up four steps only');
    assert.equal(await framesOver(game.page, 90, 1000 / 90), 60, 'the pace after a stall');
    assert.deepEqual(game.errors, []);
    await game.page.close();
});
