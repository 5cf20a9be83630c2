// The page around the game: the show-all fit and sharpness on a phone, fractional touch points and
// several fingers, page visibility, and a failed download with its retry.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const {PNG} = require('pngjs');
const {openSiteForSuite, launchBrowser, newGamePage, difference} = require('./harness');

const suite = openSiteForSuite();

// The touch-location lines the game logs for every finger that lifts, as canvas points.
function liftedAt(game) {
    return game.lines.filter((line) => line.startsWith('x= ')).map((line) => line.match(/-?[\d.]+/g).map(Number));
}

test('on a phone the canvas is fitted show-all, sharp, and touches land on fractional canvas points', async () => {
    const game = await newGamePage(suite.site.browser, {viewport: {width: 390, height: 844}, deviceScaleFactor: 3});
    await game.open(suite.site.origin);
    const box = await game.page.locator('#canvas').boundingBox();
    const scale = 390 / 768;
    assert.ok(Math.abs(box.width - 390) < 0.01 && Math.abs(box.height - 1024 * scale) < 0.01);
    assert.ok(Math.abs(box.y - (844 - 1024 * scale) / 2) < 0.01, 'bands above and below are equal');
    assert.deepEqual(await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [1170, 1560]);
    await game.advance(8.5);
    await game.tap(412.3, 490.6);
    await game.advance(0.1);
    const [[x, y]] = liftedAt(game);
    assert.ok(Math.abs(x - 412.3) < 0.05 && Math.abs(y - 490.6) < 0.05, `lifted at ${x},${y}`);
    assert.equal(await game.screenName(), 'Main_Screen');
    assert.deepEqual(game.errors, []);
    await game.page.close();
});

test('two fingers reach the game one by one, each with its own end', async () => {
    const game = await newGamePage(suite.site.browser);
    await game.open(suite.site.origin);
    await game.touches([[[100, 100], [120, 110]], [[600, 900], [580, 880]]]);
    await game.advance(0);
    assert.deepEqual(liftedAt(game).sort((a, b) => a[0] - b[0]), [[120, 110], [580, 880]]);
    await game.page.close();
});

test('a hidden page freezes the game and its sound until it is shown again', async () => {
    const game = await newGamePage(suite.site.browser);
    await game.open(suite.site.origin);
    const setHidden = (hidden) => game.page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', {value: h, configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await game.page.waitForFunction(() => Module.pkPage.fontsReady());
    await game.advance(4);
    await setHidden(true);
    const frozen = await game.page.locator('#canvas').screenshot();
    await game.advance(2);
    assert.ok(frozen.equals(await game.page.locator('#canvas').screenshot()), 'the bar did not move while hidden');
    assert.equal(await game.page.evaluate(() => Module.pkPage.audio.context.state), 'suspended');
    await setHidden(false);
    await game.advance(2);
    assert.ok(!frozen.equals(await game.page.locator('#canvas').screenshot()), 'the bar fills again once shown');
    assert.deepEqual(game.errors, []);
    await game.page.close();
});

test('a tab the browser discards after the child played comes back at the menu, a fresh one at the splash', async () => {
    // What the first visit leaves: a touch once everything was in, then the tab hidden.
    const first = await newGamePage(suite.site.browser);
    await first.open(suite.site.origin);
    await first.tap(384, 700);
    await first.page.evaluate(() => {
        Object.defineProperty(document, 'hidden', {value: true, configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
    });
    const played = await first.page.evaluate(() => sessionStorage.getItem('pizza-kitchen.played'));
    assert.equal(played, '1');
    await first.page.close();
    // Chromium says a tab was discarded; other engines only reload it, with its session storage.
    for (const [name, flag, discarded, screen] of [
             ['played, Chromium', '1', true, 'Main_Screen'],
             ['played, another engine', '1', undefined, 'Main_Screen'],
             ['never played', null, true, 'lodingscreen'],
         ]) {
        const context = await suite.site.browser.newContext({viewport: {width: 768, height: 1024}, hasTouch: true});
        await context.addInitScript(([value, wasDiscarded]) => {
            if (wasDiscarded !== undefined) Object.defineProperty(Document.prototype, 'wasDiscarded', {get: () => wasDiscarded});
            if (value && !sessionStorage.getItem('pizza-kitchen.seeded')) {
                sessionStorage.setItem('pizza-kitchen.played', value);
                sessionStorage.setItem('pizza-kitchen.seeded', '1');
            }
        }, [flag, discarded]);
        const game = await newGamePage({newPage: () => context.newPage()});
        await game.open(suite.site.origin);
        await game.advance(0.1);
        assert.equal(await game.screenName(), screen, name);
        if (flag) {
            // A reload the parent asks for unloads the page: it starts at the splash again.
            await game.open(suite.site.origin);
            await game.advance(0.1);
            assert.equal(await game.screenName(), 'lodingscreen', `${name}, reloaded`);
        }
        await context.close();
    }
});

test('a failed download shows a message with a retry, and the retry loads the game', async () => {
    const game = await newGamePage(suite.site.browser);
    await game.page.route('**/pizza-kitchen.data', (route) => route.abort());
    await game.page.goto(`${suite.site.origin}/index.html?paused`);
    await game.page.locator('#failure').waitFor({state: 'visible'});
    assert.match(await game.page.locator('#failure').innerText(), /could not be loaded/);
    await game.page.unroute('**/pizza-kitchen.data');
    await game.page.locator('#retry').click();
    await game.page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined);
    assert.equal(await game.screenName(), 'lodingscreen');
    await game.page.close();
});

for (const part of ['front', 'rest']) {
    test(`when the ${part} of the game fails to arrive behind the splash, the retry picture shows`, async () => {
        const game = await newGamePage(suite.site.browser);
        await game.page.route(`**/${part}-1x.data`, (route) => route.abort());
        await game.page.goto(`${suite.site.origin}/index.html?paused`);
        await game.page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined);
        await game.page.locator('#failure').waitFor({state: 'visible'});
        assert.equal(await game.page.locator('#retry').isVisible(), true);
        await game.page.close();
    });
}

test('with the rest of the game still on its way, Play opens the menu, its pizza wall and the dough station',
     async () => {
         const game = await newGamePage(suite.site.browser);
         let releaseRest;
         const restHeld = new Promise((resolve) => { releaseRest = resolve; });
         await game.page.route('**/rest-1x.data', async (route) => {
             await restHeld;
             await route.continue();
         });
         await game.page.goto(`${suite.site.origin}/index.html?paused`);
         await game.page.waitForFunction(
             () => window.Module && Module.firstFrameMs !== undefined && Module.pkPage.frontArrived(), null,
             {polling: 50});
         await game.advance(8.5);
         await game.tap(412, 490);
         await game.advance(2.6);
         assert.equal(await game.screenName(), 'Main_Screen');
         await game.page.evaluate(() => Module.pkPage.openPizzaWall());
         await game.advance(0.1);
         assert.equal(await game.screenName(), 'Pizza_Wall');
         await game.tap(701, 955);
         await game.advance(2.6);
         await game.tap(255, 360);
         await game.advance(0.6);
         assert.equal(await game.screenName(), 'Choose_Dough_Play_Area');
         assert.equal(await game.page.evaluate(() => Module.pkPage.everythingArrived()), false);
         releaseRest();
         await game.ready();
         assert.deepEqual(game.errors, []);
         await game.page.close();
     });

test('sound starts with the first touch: the music loops and the menu\'s Play plays its effect', async () => {
    const game = await newGamePage(suite.site.browser);
    await game.open(suite.site.origin);
    const audio = () => game.page.evaluate(() => {
        const a = Module.pkPage.audio;
        return {
            unlocked: a.unlocked,
            state: a.context.state,
            musicLoops: a.music ? a.music.loop : null,
            effects: a.effectsStarted,
        };
    });
    assert.equal((await audio()).unlocked, false, 'the browser decides on sound before a touch, not the game');
    await game.advance(8.5);
    await game.page.waitForFunction(() => Module.pkPage.audio.music !== null);
    await game.tap(412, 490);
    await game.page.waitForFunction(() => Module.pkPage.audio.context.state === 'running');
    assert.equal((await audio()).effects, 0, 'the splash\'s Play is silent');
    await game.advance(2.6);
    await game.tap(255, 360);
    await game.page.waitForFunction(() => Module.pkPage.audio.effectsStarted > 0);
    assert.deepEqual(await audio(), {unlocked: true, state: 'running', musicLoops: true, effects: 1});
    assert.deepEqual(game.errors, []);
    await game.page.close();
});

test('a lost drawing context comes back with the same picture', async () => {
    const game = await newGamePage(suite.site.browser);
    await game.open(suite.site.origin);
    await game.page.waitForFunction(() => Module.pkPage.fontsReady());
    await game.advance(5);
    const shot = async () => PNG.sync.read(await game.page.locator('#canvas').screenshot());
    const before = await shot();
    await game.page.evaluate(() => {
        window.restored = false;
        Module.canvas.addEventListener('webglcontextrestored', () => {
            window.restored = true;
        });
        window.loseContext = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
        window.loseContext.loseContext();
    });
    await game.page.waitForFunction(() => Module.canvas.getContext('webgl2').isContextLost());
    await game.advance(0.5);
    await game.page.evaluate(() => window.loseContext.restoreContext());
    await game.page.waitForFunction(() => window.restored);
    await game.advance(0);
    assert.ok(difference(before, await shot()).mean < 0.5);
    assert.deepEqual(game.errors, []);
    await game.page.close();
});

test('a drawing context that never comes back ends on the retry picture, not a frozen canvas', async () => {
    const game = await newGamePage(suite.site.browser);
    await game.open(suite.site.origin);
    await game.page.clock.install();
    await game.page.evaluate(() => Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context').loseContext());
    await game.page.waitForFunction(() => Module.canvas.getContext('webgl2').isContextLost());
    await game.page.clock.runFor(4000);
    assert.equal(await game.page.locator('#failure').isVisible(), false, 'still waiting for the context');
    await game.page.clock.runFor(1500);
    assert.equal(await game.page.locator('#failure').isVisible(), true);
    assert.equal(await game.page.locator('#retry').isVisible(), true);
    assert.ok(game.errors.some((e) => /the drawing surface did not come back/.test(e)));
    await game.page.close();
});

test('a trap of the game\'s code after the first frame ends on the retry picture, and retry plays again', async () => {
    const game = await newGamePage(suite.site.browser);
    await game.open(suite.site.origin);
    await game.page.evaluate(() => setTimeout(() => {
        throw new WebAssembly.RuntimeError('unreachable executed');
    }));
    await game.page.locator('#failure').waitFor({state: 'visible'});
    assert.ok(game.errors.some((e) => /the game stopped: .*unreachable/.test(e)));
    await game.page.locator('#retry').click();
    await game.page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined);
    assert.equal(await game.page.locator('#failure').isVisible(), false);
    await game.page.close();
});

test('bytes the glue cannot find memory for are one error line and no copy, and the game plays on', async () => {
    const game = await newGamePage(suite.site.browser);
    await game.open(suite.site.origin);
    // More than the game's memory may ever grow to, so malloc answers 0.
    const address = await game.page.evaluate(() => Module.pkPage.copyIn({length: 2 ** 31 + 16}));
    assert.equal(address, 0);
    assert.ok(game.errors.some((e) => /^no memory for 2147483664 bytes from the page$/.test(e)), game.errors.join('\n'));
    await game.advance(8.5);
    await game.tap(412, 490);
    await game.advance(2.6);
    assert.equal(await game.screenName(), 'Main_Screen');
    await game.page.close();
});

test('a slow download shows a growing progress bar until the first frame', async () => {
    const game = await newGamePage(suite.site.browser);
    const cdp = await game.page.context().newCDPSession(game.page);
    await cdp.send('Network.enable');
    // About two seconds for what the splash needs.
    await cdp.send(
        'Network.emulateNetworkConditions',
        {offline: false, latency: 0, downloadThroughput: 1.5e5, uploadThroughput: -1});
    await game.page.goto(`${suite.site.origin}/index.html?paused`, {waitUntil: 'commit'});
    const fill = () => game.page.evaluate(() => parseFloat(document.getElementById('bar-fill').style.width) || 0);
    await game.page.waitForFunction(() => parseFloat(document.getElementById('bar-fill').style.width) > 10);
    const part = await fill();
    assert.ok(part < 100, `${part}% while downloading`);
    assert.equal(await game.page.locator('#bar').isVisible(), true);
    await game.page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined);
    assert.equal(await game.page.locator('#loading').isHidden(), true);
    assert.deepEqual(game.errors, []);
    await game.page.close();
});

test('a browser without WebGL2 says so in words for a parent, not a blank page or the connection', async () => {
    const withoutWebGL = await launchBrowser(['--disable-webgl', '--disable-3d-apis']);
    const game = await newGamePage(withoutWebGL);
    await game.page.goto(`${suite.site.origin}/index.html`);
    await game.page.locator('#failure').waitFor({state: 'visible'});
    assert.match(await game.page.locator('#failure-detail').innerText(), /WebGL2 is not available/);
    assert.match(await game.page.locator('#no-webgl').innerText(), /cannot show the game: it needs WebGL 2/);
    assert.equal(await game.page.locator('#connection').isVisible(), false, 'no word of the connection');
    await withoutWebGL.close();
});
