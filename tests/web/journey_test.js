// Plays the web build in Debian's chromium: taps from the splash into the dough station on a
// paused clock stepped frame by frame, compares each screen with the headless render of the same
// moment, checks the open-URL event, and measures the download, the first frame and the assembly
// station's frame time.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {PNG} = require('pngjs');
const {shippedSiteDir, replayBin, openSiteInBrowser, newGamePage, saveFigures, difference} = require('./harness');

// The journey, in order: the same steps become a replay script and taps on the page.
const kJourney = [
    ['wait', 5],
    ['shot', 'splash', 'lodingscreen'],
    ['wait', 3.5],
    ['tap', 412, 490],
    ['wait', 2.6],
    ['shot', 'menu', 'Main_Screen'],
    ['tap', 255, 360],
    ['wait', 0.6],
    ['shot', 'dough', 'Choose_Dough_Play_Area'],
    // The first dough step: the water jug goes over the plate.
    ['tap', 482, 130],
    ['wait', 1.0],
    ['shot', 'water', 'Choose_Dough_Play_Area'],
];

function replayShots(dir) {
    const lines = kJourney.map(
        ([kind, ...args]) =>
            kind === 'shot' ? `screenshot ${args[0]}.png` : `${kind} ${args.join(' ')}`);
    childProcess.execFileSync(replayBin, ['--out', dir, '-'],
                              {input: lines.join('\n') + '\n', stdio: ['pipe', 'ignore', 'inherit']});
}

let site;
let game;
const figures = {};
let shotsDir;

before(async () => {
    shotsDir = fs.mkdtempSync(path.join(os.tmpdir(), 'pk-web-'));
    replayShots(shotsDir);
    site = await openSiteInBrowser();
    game = await newGamePage(site.browser);
    await game.open(site.origin);
    figures.firstFrameMs = Math.round(await game.page.evaluate(() => Module.firstFrameMs));
});

after(async () => {
    if (site) await site.close();
    if (shotsDir) fs.rmSync(shotsDir, {recursive: true, force: true});
    saveFigures('journey', figures);
});

test('the page loads without a console error and hides its loading bar', async () => {
    assert.deepEqual(game.errors, []);
    assert.equal(await game.page.locator('#loading').isHidden(), true);
    assert.equal(await game.screenName(), 'lodingscreen');
});

test(
    'touch taps go from the splash through the menu to the first dough step, matching the headless render',
    async () => {
        for (const [kind, ...args] of kJourney) {
            if (kind === 'wait') await game.advance(args[0]);
            if (kind === 'tap') await game.tap(args[0], args[1]);
            if (kind !== 'shot') continue;
            const [shot, screen] = args;
            assert.equal(await game.screenName(), screen);
            await game.page.waitForFunction(() => Module.pkPage.fontsReady());
            const shown = PNG.sync.read(await game.page.locator('#canvas').screenshot());
            const expected = PNG.sync.read(fs.readFileSync(path.join(shotsDir, shot + '.png')));
            const d = difference(shown, expected);
            figures[`${shot}Difference`] = Number(d.mean.toFixed(2));
            assert.ok(
                d.mean < 6 && d.farShare < 0.03,
                `${shot}: mean difference ${d.mean.toFixed(2)}, ${(100 * d.farShare).toFixed(2)}% far off`);
        }
        assert.ok(game.lines.includes('x= 482.000000  y = 130.000000'), 'the tap on the jug reached the game');
        assert.deepEqual(game.errors, []);
    });

test('More sends the open-URL request to the page as a DOM event and opens the grown-ups\' gate, not the link', async () => {
    await game.page.evaluate(() => {
        window.openedURLs = [];
        Module.canvas.addEventListener('pizzakitchen:openurl', (event) => window.openedURLs.push(event.detail));
    });
    assert.equal(await game.openScreen('Main_Screen'), 1);
    await game.advance(3);
    await game.tap(106, 98);
    assert.deepEqual(await game.page.evaluate(() => window.openedURLs), ['Chartboost_othergames']);
    assert.equal(site.browser.contexts()[0].pages().length, 1);
    assert.ok(game.lines.includes('open URL requested: Chartboost_othergames'));
    await game.page.locator('#grownups.open').waitFor();
    // The child's way back: the big button closes the gate and the game goes on.
    await game.page.locator('#grownups .back').tap();
    assert.equal(await game.page.locator('#grownups.open').count(), 0);
});

test('figures: download size, first frame, assembly frame time with sauce painted', async () => {
    let everything = 0;
    let code = 0;
    // What a visitor downloads: the shipped site. This page draws the plain pictures: the dense set is
    // not part of its download.
    for (const name of fs.readdirSync(shippedSiteDir, {recursive: true})) {
        const file = path.join(shippedSiteDir, name);
        if (!fs.statSync(file).isFile() || /-2x\.(js|data)$/.test(name)) continue;
        const size = zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
        everything += size;
        if (/\.(js|wasm)$/.test(name)) code += size;
    }
    figures.downloadKB = Math.round(everything / 1024);
    figures.codeDownloadKB = Math.round(code / 1024);
    await game.openScreen('Add_Sauce_4_play_area');
    await game.advance(2);
    assert.equal(await game.screenName(), 'Add_Sauce_4_play_area');
    // Sauce painted with the ladle across the dough, so the masked region is drawn too.
    const stroke = [[623, 84]];
    for (let x = 250; x <= 500; x += 10) stroke.push([x, 220 + (x % 60)]);
    await game.touches([stroke]);
    await game.advance(1);
    figures.assemblyFrameMs = await game.page.evaluate(() => {
        // The page's clock is coarse (0.1 ms): each sample is the mean of a batch of frames.
        const times = [];
        for (let batch = 0; batch < 40; ++batch) {
            const start = performance.now();
            for (let i = 0; i < 10; ++i) Module._pk_test_advance(1);
            times.push((performance.now() - start) / 10);
        }
        times.sort((a, b) => a - b);
        return Number(times[times.length >> 1].toFixed(3));
    });
    // Kept with the figures in the build folder for a look by eye; never in the shared temp folder.
    const kept = process.env.PK_FIGURES_DIR || shotsDir;
    await game.page.locator('#canvas').screenshot({path: path.join(kept, 'journey-assembly.png')});
    assert.deepEqual(game.errors, []);
});
