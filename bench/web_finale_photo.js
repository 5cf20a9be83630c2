// The finale's photo in the browser, on the paused-clock test site in Chromium: replays/assembly.replay
// played on the assembly station (as tests/web/photo_test.js plays it) at devicePixelRatio 1 and 2, median
// of RUNS fresh pages: the handler time of the tap that takes the photo (Event Timing), the first frame
// after it (one `pk_test_advance(1)`), and the longest task of the play (PerformanceObserver `longtask`).
// With OUT_DIR, the kept PNG and a picture of the canvas one frame after the photo (the keepsake on
// screen) of the last run at each density are written there, to compare two builds by their pixels.
// Usage (after the web build and the browser suite's npm install, which gives playwright-core):
//   NODE_PATH=build/tests/web/node_modules node bench/web_finale_photo.js [TEST_SITE_DIR] [RUNS] [OUT_DIR]
'use strict';
const fs = require('node:fs');
const path = require('node:path');

process.env.PK_SITE_DIR = process.env.PK_SITE_DIR || path.resolve(process.argv[2] || 'build-web/site-test');
const {siteDir, serve, launchBrowser, newGamePage} = require('../tests/web/harness.js');
const {median} = require('./median.js');

const kRuns = Number(process.argv[3] || 5);
const kOutDir = process.argv[4];
const kFps = 60;
const kScript = fs.readFileSync(path.join(__dirname, '..', 'replays', 'assembly.replay'), 'utf8');

async function oneRun(browser, origin, density, out) {
    const game = await newGamePage(browser, {deviceScaleFactor: density});
    await game.page.addInitScript(() => {
        window.pkLongestTaskMs = 0;
        window.pkLongestTouchMs = 0;
        // Reported late, the page's start would otherwise count as the play's.
        window.pkPlayStartMs = Infinity;
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) {
                if (entry.startTime < window.pkPlayStartMs) continue;
                window.pkLongestTaskMs = Math.max(window.pkLongestTaskMs, entry.duration);
            }
        }).observe({type: 'longtask', buffered: false});
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) {
                if (!entry.name.startsWith('touch') && !entry.name.startsWith('pointer')) continue;
                window.pkLongestTouchMs = Math.max(window.pkLongestTouchMs, entry.processingEnd - entry.processingStart);
            }
        }).observe({type: 'event', durationThreshold: 16, buffered: false});
    });
    await game.open(origin);
    await game.openScreen('Add_Sauce_4_play_area');
    await game.advance(0.1);
    await game.page.evaluate(() => { window.pkPlayStartMs = performance.now(); });
    const photos = () => game.page.evaluate(() => Module.pkPage.photos.names().length);
    let frameAfterPhotoMs = null;
    let stroke = null;
    for (const line of kScript.split('\n')) {
        const [kind, ...args] = line.replace(/#.*/, '').trim().split(/\s+/);
        const numbers = args.map(Number);
        if (kind === 'wait') {
            await game.page.evaluate((n) => Module._pk_test_advance(n), Math.round(numbers[0] * kFps));
        } else if (kind === 'tap') {
            const before = await photos();
            await game.tap(numbers[0], numbers[1]);
            if ((await photos()) > before && frameAfterPhotoMs === null) {
                frameAfterPhotoMs = await game.page.evaluate(() => {
                    const start = performance.now();
                    Module._pk_test_advance(1);
                    return performance.now() - start;
                });
                if (out) await game.page.locator('#canvas').screenshot({path: `${out}-keepsake.png`});
            }
        } else if (kind === 'down') {
            stroke = [numbers];
        } else if (kind === 'move') {
            stroke.push(numbers);
        } else if (kind === 'up') {
            stroke.push(numbers);
            await game.touches([stroke]);
            stroke = null;
        }
    }
    await game.page.waitForFunction(() => Module.pkPage.photos.pending === 0, null, {polling: 50});
    if (out) {
        const png = await game.page.evaluate(() => [...Module.pkPage.photos.read('pizza-000001')]);
        fs.writeFileSync(`${out}-photo.png`, Buffer.from(png));
    }
    const figures = await game.page.evaluate(() => [window.pkLongestTouchMs, window.pkLongestTaskMs]);
    if (game.errors.length > 0) throw new Error('the page reported: ' + game.errors.join('; '));
    if (frameAfterPhotoMs === null) throw new Error('no tap took a photo');
    await game.page.close();
    return {touchMs: figures[0], frameAfterPhotoMs, longestTaskMs: figures[1]};
}

(async () => {
    const server = await serve(siteDir);
    const origin = `http://127.0.0.1:${server.address().port}`;
    const browser = await launchBrowser([]);
    const rows = [];
    for (const density of [1, 2]) {
        const runs = [];
        for (let i = 0; i < kRuns; ++i) {
            const out = kOutDir && i === kRuns - 1 ? path.join(kOutDir, `dpr${density}`) : null;
            runs.push(await oneRun(browser, origin, density, out));
        }
        rows.push(['the tap that takes the photo (its touch handlers), ms', density,
                   median(runs.map((r) => r.touchMs)).toFixed(1)]);
        rows.push(['the first frame after it, ms', density, median(runs.map((r) => r.frameAfterPhotoMs)).toFixed(1)]);
        rows.push(['longest task of the play, ms', density, median(runs.map((r) => r.longestTaskMs)).toFixed(0)]);
    }
    await browser.close();
    server.close();
    console.log(`${siteDir}, median of ${kRuns}, load average ${require('node:os').loadavg()[0].toFixed(1)}`);
    console.log('| Figure | devicePixelRatio | Measured |\n|---|---|---|');
    for (const row of rows) console.log(`| ${row.join(' | ')} |`);
})().catch((error) => {
    console.error(error.message);
    process.exit(1);
});
