// A tablet on a slow mobile link (1.6 Mbit/s down, 150 ms latency): only the code and the splash's own
// files come first, so the splash is drawn while the rest of the game is still on its way: the front
// (what Play leads to), then the rest. Cold visits of the shipped site, five on a plain screen and three
// on a dense one (twice the pixels, so pictures twice the size); the times are figures for the bench
// notes (aims: the first frame within 3 s, the front by the time Play appears or at most 2 s later),
// not pass marks, since a busy machine would move them.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const {shippedSiteDir, openSiteInBrowser, saveFigures} = require('./harness');

const kScreens = [
    {name: 'plain', deviceScaleFactor: 1, visits: 5},
    {name: 'dense', deviceScaleFactor: 2, visits: 3},
];
const kPlayAppearsMs = 8300;
const kSlow4G = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8};

let site;

before(async () => {
    site = await openSiteInBrowser(shippedSiteDir);
});

after(async () => {
    if (site) await site.close();
});

async function coldVisit(deviceScaleFactor) {
    const context =
        await site.browser.newContext({viewport: {width: 768, height: 1024}, deviceScaleFactor, hasTouch: true});
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', kSlow4G);
    await page.goto(`${site.origin}/index.html`, {waitUntil: 'commit'});
    await page.waitForFunction(() => window.Module && Module.everythingArrivedMs !== undefined, null,
                               {polling: 100, timeout: 60000});
    const visit = await page.evaluate(() => {
        const resources = performance.getEntriesByType('resource');
        const bytes = (entries) => entries.reduce((sum, e) => sum + e.transferSize, 0);
        return {
            firstFrameMs: Module.firstFrameMs,
            frontMs: Module.frontArrivedMs,
            everythingMs: Module.everythingArrivedMs,
            bytesBeforeFirstFrame: bytes(resources.filter((e) => e.responseEnd <= Module.firstFrameMs)),
            bytes: bytes(resources),
        };
    });
    await context.close();
    return visit;
}

function minAndMedian(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return {min: Math.round(sorted[0]), median: Math.round(sorted[Math.floor(sorted.length / 2)])};
}

test('on slow 4G the splash is drawn while the rest of the game streams in behind it', async () => {
    const figures = {};
    for (const screen of kScreens) {
        const visits = [];
        for (let i = 0; i < screen.visits; ++i) visits.push(await coldVisit(screen.deviceScaleFactor));
        const afterPlayAppears = (ms) => visits.map((v) => v[ms] - (v.firstFrameMs + kPlayAppearsMs));
        figures[screen.name] = {
            firstFrameMs: minAndMedian(visits.map((v) => v.firstFrameMs)),
            frontMs: minAndMedian(visits.map((v) => v.frontMs)),
            everythingMs: minAndMedian(visits.map((v) => v.everythingMs)),
            frontAfterPlayAppearsMs: minAndMedian(afterPlayAppears('frontMs')),
            everythingAfterPlayAppearsMs: minAndMedian(afterPlayAppears('everythingMs')),
        };
        // The splash must not wait for the game: what it needs is a small part of the download.
        for (const visit of visits) assert.ok(visit.bytesBeforeFirstFrame < 0.25 * visit.bytes, JSON.stringify(visit));
    }
    saveFigures('slow-network', figures);
});
