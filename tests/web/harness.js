// What the browser suites share: a static server for the built site, Debian's chromium, and the
// game's test hooks (paused clock, exact frames, the running screen's name).
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const assert = require('node:assert/strict');
const {chromium} = require('playwright-core');

const siteDir = process.env.PK_SITE_DIR;
const replayBin = process.env.PK_REPLAY;
const figuresDir = process.env.PK_FIGURES_DIR;
const kCanvas = {
    width: 768,
    height: 1024
};
const kFps = 60;
const kTypes = {
    '.html': 'text/html',
    '.js': 'text/javascript',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
};

function serve(dir) {
    const server = http.createServer((request, response) => {
        const name = path.basename(new URL(request.url, 'http://localhost').pathname) || 'index.html';
        const file = path.join(dir, name);
        if (!fs.existsSync(file)) {
            response.writeHead(404);
            response.end();
            return;
        }
        response.writeHead(200, {'Content-Type': kTypes[path.extname(name)] || 'application/octet-stream'});
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function launchBrowser(args = []) {
    return chromium.launch({executablePath: process.env.PK_CHROMIUM || '/usr/bin/chromium', args});
}

// A page that records console errors and lines; call open() to load the game on a paused clock.
async function newGamePage(browser, options = {}) {
    const page = await browser.newPage({viewport: kCanvas, deviceScaleFactor: 1, hasTouch: true, ...options});
    const game = {page, errors: [], lines: []};
    page.on('console', (message) => {
        game.lines.push(message.text());
        if (message.type() === 'error') game.errors.push(message.text());
    });
    page.on('pageerror', (error) => game.errors.push(error.message));
    game.open = async (origin) => {
        await page.goto(`${origin}/index.html?paused`);
        await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined);
    };
    game.screenName = () => page.evaluate(() => UTF8ToString(Module._pk_test_screen_name()));
    game.advance = (seconds) => page.evaluate((n) => Module._pk_test_advance(n), Math.round(seconds * kFps));
    game.openScreen = (name) =>
        page.evaluate((screen) => Module.ccall('pk_test_open_screen', 'number', ['string'], [screen]), name);
    // Canvas points (y up) to CSS pixels, through the page's own fit of the canvas.
    game.cssPoint = async (x, y) => {
        const box = await page.locator('#canvas').boundingBox();
        return [box.x + x / kCanvas.width * box.width, box.y + (1 - y / kCanvas.height) * box.height];
    };
    game.tap = async (x, y) => page.touchscreen.tap(...(await game.cssPoint(x, y)));
    // Real touch input through the browser: each finger a list of canvas points, one touch event a point.
    game.touches = async (fingers) => {
        const cdp = await page.context().newCDPSession(page);
        const steps = Math.max(...fingers.map((f) => f.length));
        const pointsAt = async (i) => Promise.all(fingers.map(async (f, id) => {
            const [x, y] = await game.cssPoint(...f[Math.min(i, f.length - 1)]);
            return {x, y, id};
        }));
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: await pointsAt(0)});
        for (let i = 1; i < steps; ++i) {
            await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: await pointsAt(i)});
        }
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
        await cdp.detach();
    };
    return game;
}

// Mean channel difference, and the share of pixels where some channel differs by more than 64.
function difference(a, b) {
    assert.equal(a.width, b.width);
    assert.equal(a.height, b.height);
    let total = 0;
    let far = 0;
    for (let i = 0; i < a.data.length; i += 4) {
        let worst = 0;
        for (let c = 0; c < 3; ++c) {
            const d = Math.abs(a.data[i + c] - b.data[i + c]);
            total += d;
            worst = Math.max(worst, d);
        }
        if (worst > 64) ++far;
    }
    const pixels = a.width * a.height;
    return {mean: total / (pixels * 3), farShare: far / pixels};
}

// Adds figures measured in this run to the figures folder, one JSON file per suite.
function saveFigures(suite, figures) {
    console.log('figures', suite, JSON.stringify(figures));
    if (figuresDir) fs.writeFileSync(path.join(figuresDir, suite + '.json'), JSON.stringify(figures, null, 2) + '\n');
}

// Serves the built site on 127.0.0.1 and starts a browser for it; `close()` ends both.
async function openSiteInBrowser() {
    const server = await serve(siteDir);
    const site = {server, origin: `http://127.0.0.1:${server.address().port}`, browser: null};
    site.browser = await launchBrowser();
    site.close = async () => {
        await site.browser.close();
        server.close();
    };
    return site;
}

module.exports = {
    siteDir,
    replayBin,
    kCanvas,
    serve,
    launchBrowser,
    newGamePage,
    openSiteInBrowser,
    saveFigures,
    difference,
};
