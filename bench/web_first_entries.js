// The browser host's stalls, on the paused-clock test site in Chromium: the one step that opens each
// screen for the first time, at devicePixelRatio 1 and 2 (median of RUNS fresh pages), the longest task
// the page ran meanwhile, and the game's memory once every screen has been opened. Prints one table.
// Usage (after the web build and the browser suite's npm install, which gives playwright-core):
//   NODE_PATH=build/tests/web/node_modules node bench/web_first_entries.js [TEST_SITE_DIR] [RUNS] [gpu]
// Headless Chromium with no graphics card composites the page in software, and then reads the whole WebGL
// canvas back to the CPU in the commit of every frame that drew (40-70 ms at devicePixelRatio 2, on the
// page's main thread): `gpu` composites on SwiftShader's GPU instead, as a device with a graphics card
// composites, which never reads the canvas back.
'use strict';
const path = require('node:path');

process.env.PK_SITE_DIR = process.env.PK_SITE_DIR || path.resolve(process.argv[2] || 'build-web/site-test');
const {siteDir, serve, launchBrowser, newGamePage} = require('../tests/web/harness.js');
const {median} = require('./median.js');

const kRuns = Number(process.argv[3] || 5);
const kGpuCompositing = process.argv[4] === 'gpu';
const kGpuArgs = ['--ignore-gpu-blocklist', '--enable-gpu-compositing', '--use-angle=swiftshader',
                  '--enable-unsafe-swiftshader'];
// In the order a game meets them, after the splash.
const kScreens = ['Main_Screen', 'Choose_Dough_Play_Area', 'make_a_source_play_area', 'Loading_Ad_Screen',
                  'Add_Sauce_4_play_area', 'Pizza_Wall'];
// Real time for the decodes behind the splash: a child watches the splash for longer than this.
const kSplashMs = 3000;

async function oneRun(browser, origin, density) {
    const game = await newGamePage(browser, {deviceScaleFactor: density});
    await game.page.addInitScript(() => {
        window.pkLongestTaskMs = 0;
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) {
                window.pkLongestTaskMs = Math.max(window.pkLongestTaskMs, entry.duration);
            }
        }).observe({type: 'longtask', buffered: false});
    });
    await game.open(origin);
    await game.page.waitForTimeout(kSplashMs);
    await game.page.evaluate(() => { window.pkLongestTaskMs = 0; });
    const steps = {};
    for (const screen of kScreens) {
        await game.openScreen(screen);
        steps[screen] = await game.page.evaluate(() => {
            const start = performance.now();
            Module._pk_test_advance(1);
            return performance.now() - start;
        });
        // What the browser does between frames (uploads, garbage) counts towards the long tasks.
        await game.page.waitForTimeout(100);
    }
    const longestTaskMs = await game.page.evaluate(() => window.pkLongestTaskMs);
    const heapMB = await game.page.evaluate(() => Module._pk_test_heap_bytes() / (1 << 20));
    if (game.errors.length > 0) throw new Error('the page reported: ' + game.errors.join('; '));
    await game.page.close();
    return {steps, longestTaskMs, heapMB};
}

(async () => {
    const server = await serve(siteDir);
    const origin = `http://127.0.0.1:${server.address().port}`;
    const browser = await launchBrowser(kGpuCompositing ? kGpuArgs : []);
    const rows = [];
    for (const density of [1, 2]) {
        const runs = [];
        for (let i = 0; i < kRuns; ++i) runs.push(await oneRun(browser, origin, density));
        for (const screen of kScreens) {
            rows.push([`first step of ${screen}, ms`, density, median(runs.map((r) => r.steps[screen])).toFixed(1)]);
        }
        rows.push(['longest task while they open, ms', density, median(runs.map((r) => r.longestTaskMs)).toFixed(0)]);
        rows.push(['wasm heap after every screen, MB', density, median(runs.map((r) => r.heapMB)).toFixed(0)]);
    }
    await browser.close();
    server.close();
    const compositing = kGpuCompositing ? 'GPU compositing' : 'software compositing';
    console.log(`${siteDir}, ${compositing}, median of ${kRuns}, load average ${require('node:os').loadavg()[0].toFixed(1)}`);
    console.log('| Figure | devicePixelRatio | Measured |\n|---|---|---|');
    for (const row of rows) console.log(`| ${row.join(' | ')} |`);
})().catch((error) => {
    console.error(error.message);
    process.exit(1);
});
