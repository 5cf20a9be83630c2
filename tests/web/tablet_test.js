// The devices children play on: portrait and landscape tablets and a phone, at their own densities.
// Each gets the canvas fitted show-all with canvas pixels matching device pixels, downloads only the
// picture set of its density, and plays from the splash into the menu; a dense screen draws the
// pictures at full density.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const {PNG} = require('pngjs');
const {shippedSiteDir, openSiteInBrowser, newGamePage, saveFigures} = require('./harness');

const kDevices = [
    {name: 'portrait tablet', viewport: {width: 768, height: 1024}, deviceScaleFactor: 2, images: '2x'},
    {name: 'landscape tablet', viewport: {width: 1024, height: 768}, deviceScaleFactor: 1, images: '1x'},
    {name: 'phone', viewport: {width: 390, height: 844}, deviceScaleFactor: 3, images: '2x'},
];

let site;

before(async () => {
    site = await openSiteInBrowser();
});

after(async () => {
    if (site) await site.close();
});

async function openOn(device) {
    const game = await newGamePage(site.browser, {viewport: device.viewport, deviceScaleFactor: device.deviceScaleFactor});
    game.downloads = [];
    game.page.on('request', (request) => game.downloads.push(new URL(request.url()).pathname));
    await game.open(site.origin);
    return game;
}

for (const device of kDevices) {
    test(`${device.name}: fitted, its own picture set, and playable`, async () => {
        const game = await openOn(device);
        const {width, height} = device.viewport;
        const scale = Math.min(width / 768, height / 1024);
        const box = await game.page.locator('#canvas').boundingBox();
        assert.ok(Math.abs(box.width - 768 * scale) < 0.01 && Math.abs(box.height - 1024 * scale) < 0.01);
        assert.ok(Math.abs(box.x - (width - box.width) / 2) < 0.01 && Math.abs(box.y - (height - box.height) / 2) < 0.01);
        assert.deepEqual(await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height]),
                         [Math.round(box.width * device.deviceScaleFactor), Math.round(box.height * device.deviceScaleFactor)]);
        const other = device.images === '2x' ? '1x' : '2x';
        for (const part of ['first', 'front', 'rest']) {
            assert.ok(game.downloads.includes(`/${part}-${device.images}.data`), game.downloads.join(' '));
        }
        assert.ok(!game.downloads.some((path) => path.includes(`-${other}.`)), game.downloads.join(' '));
        await game.advance(8.5);
        await game.tap(412, 490);
        await game.advance(0.1);
        assert.equal(await game.screenName(), 'Main_Screen');
        assert.deepEqual(game.errors, []);
        await game.page.close();
    });
}

// Sum of squared differences between horizontally neighbouring pixels. A sharp edge is one big
// step; stretched to twice the size it becomes two half steps, which square to half as much. So a
// picture drawn at twice the density from sharper art sums to about twice the plain one (twice the
// rows), and the plain one stretched to about the same.
function edgeEnergy(png) {
    let total = 0;
    for (let y = 0; y < png.height; ++y) {
        for (let x = 1; x < png.width; ++x) {
            const i = (y * png.width + x) * 4;
            for (let c = 0; c < 3; ++c) total += (png.data[i + c] - png.data[i + c - 4]) ** 2;
        }
    }
    return total;
}

test('a dense screen draws the pictures at full density, not the plain ones stretched', async () => {
    const shots = {};
    for (const deviceScaleFactor of [1, 2]) {
        const game = await newGamePage(site.browser, {deviceScaleFactor});
        await game.open(site.origin);
        await game.openScreen('Main_Screen');
        await game.advance(3);
        shots[deviceScaleFactor] = PNG.sync.read(await game.page.locator('#canvas').screenshot({scale: 'device'}));
        await game.page.close();
    }
    assert.equal(shots[2].width, 2 * shots[1].width);
    const ratio = edgeEnergy(shots[2]) / edgeEnergy(shots[1]);
    assert.ok(ratio > 1.5, `edge energy at 2x over 1x: ${ratio.toFixed(2)}`);
});

test('figures: the download per file of the shipped site, and in all for a plain and a dense screen', () => {
    const perFileKB = {};
    for (const name of fs.readdirSync(shippedSiteDir, {recursive: true}).sort()) {
        const file = path.join(shippedSiteDir, name);
        if (!fs.statSync(file).isFile()) continue;
        perFileKB[name] = Math.round(zlib.gzipSync(fs.readFileSync(file), {level: 9}).length / 1024);
    }
    const total = (without) => Object.entries(perFileKB)
                                   .filter(([name]) => !name.endsWith(`-${without}.js`) && !name.endsWith(`-${without}.data`))
                                   .reduce((sum, [, kb]) => sum + kb, 0);
    const figures = {perFileKB, plainScreenKB: total('2x'), denseScreenKB: total('1x')};
    saveFigures('download', figures);
    assert.ok(figures.denseScreenKB <= 4096, `a dense screen downloads ${figures.denseScreenKB} KB`);
});
