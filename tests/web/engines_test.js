// The whole game in every browser engine a tablet may bring (Chromium, Firefox, WebKit): played by
// touch from the splash to the finale through the same screens as the headless run of the same
// script, the photo it keeps on the pizza wall, a reload with the server gone that plays again, and two
// fingers landing together.
'use strict';
const {describe, test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const {siteDir, replayBin, serve} = require('./harness');
const {kEngines, waitFor, gameIn, playsToDough} = require('./engines');

const kFullGame = path.join(__dirname, '..', '..', 'replays', 'full-game.replay');

// The screens and photos of the headless run, in order.
function headlessRun() {
    const trace = childProcess.execFileSync(replayBin, [kFullGame], {encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit']});
    const lines = trace.split('\n').map((line) => line.split(' '));
    return {
        screens: lines.filter(([, kind]) => kind === 'scene').map(([, , name]) => name),
        photos: lines.filter(([, kind]) => kind === 'photo').map(([, , name]) => name),
    };
}

// Plays the script's waits, taps and drags (each drag's moves sent at once, then its time) and
// returns the screens it went through.
async function play(game, script) {
    const screens = [await game.screenName()];
    for (const line of script.split('\n')) {
        const [kind, ...args] = line.replace(/#.*/, '').trim().split(/\s+/);
        if (!kind) continue;
        const numbers = args.map(Number);
        if (kind === 'tap') await game.tap(...numbers);
        if (kind === 'drag') {
            const [x1, y1, x2, y2, seconds] = numbers;
            const frames = Math.round(seconds * 60);
            const stroke = [];
            for (let i = 0; i <= frames; ++i) stroke.push([x1 + (x2 - x1) * i / frames, y1 + (y2 - y1) * i / frames]);
            await game.touch([stroke]);
            await game.advance(seconds);
        }
        if (kind === 'wait') await game.advance(numbers[0]);
        const screen = await game.screenName();
        if (screen !== screens[screens.length - 1]) screens.push(screen);
    }
    return screens;
}

const photoNames = (game) => game.tab.evaluate(() => Module.pkPage.photos.names());

// The touch-location lines the game writes as each touch ends, so far.
const endedTouches = (tab) => tab.lines.filter((line) => /^x= \S+ {2}y = \S+$/.test(line));

for (const engine of kEngines) {
    describe(engine.name, {skip: engine.missing || false}, () => {
        let server;
        let origin;
        let browser;
        let game;

        before(async () => {
            server = await serve(siteDir);
            origin = `http://127.0.0.1:${server.address().port}`;
            browser = await engine.launch();
            game = gameIn(await browser.newTab());
            await game.open(origin);
        });

        after(async () => {
            if (browser) await browser.close();
            if (server && server.listening) server.close();
        });

        test('plays the whole game by touch through the headless run\'s screens and keeps its photo', async () => {
            const expected = headlessRun();
            assert.deepEqual(await play(game, fs.readFileSync(kFullGame, 'utf8')), expected.screens);
            assert.deepEqual(await photoNames(game), expected.photos);
            await game.advance(2.6);
            await game.tap(670, 110);
            await game.advance(0.1);
            assert.equal(await game.screenName(), 'Pizza_Wall');
            assert.deepEqual(game.tab.errors, []);
        });

        test('with the server stopped, a reload plays from the splash to the dough station, photo kept', async () => {
            await waitFor(game.tab, 'the offline worker', () => navigator.serviceWorker.controller !== null);
            await new Promise((resolve) => {
                server.close(resolve);
                server.closeAllConnections();
            });
            await game.open(origin);
            await waitFor(game.tab, 'the kept photo', () => Module.pkPage.photos.names().length === 1);
            await playsToDough(game);
        });

        // A parent's two fingers, or a child's two hands, often land in the same instant: each must reach
        // the game (Firefox sends the second none of its events when the first one's default is prevented).
        test('two fingers landing together both reach the game', {skip: engine.name === 'WebKit' &&
                'WebKitGTK turns touch actions into one mouse'}, async () => {
            const before = endedTouches(game.tab).length;
            await game.touch([[[150, 600]], [[620, 600]]]);
            for (let tries = 0; tries < 50 && endedTouches(game.tab).length < before + 2; ++tries) {
                await game.advance(1 / 60);
            }
            assert.equal(endedTouches(game.tab).length - before, 2, endedTouches(game.tab).join('\n'));
        });
    });
}
