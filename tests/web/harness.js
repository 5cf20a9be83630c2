// What the browser suites share: a static server for the built sites, Debian's chromium, and the
// test build's hooks (paused clock, exact frames, the running screen's name). The suites play the
// test site; the shipped site, the same game without the hooks, is what visitors download.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const assert = require('node:assert/strict');
const zlib = require('node:zlib');
const {before, after} = require('node:test');
const {chromium} = require('playwright-core');

const siteDir = process.env.PK_SITE_DIR;
const shippedSiteDir = process.env.PK_SHIPPED_SITE_DIR;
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
    '.css': 'text/css',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

// `server.siteDir` may be changed while it runs, to serve a newer build on the same origin.
function serve(dir, port = 0) {
    const server = http.createServer((request, response) => {
        const dir = server.siteDir;
        const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const name = path.posix.normalize(pathname).replace(/^\/+/, '') || 'index.html';
        const file = path.join(dir, name);
        if (name.startsWith('..') || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end();
            return;
        }
        const type = kTypes[path.extname(name)] || 'application/octet-stream';
        // As a web server would: code and text compressed, the packages of pictures and sounds as they are.
        if (/javascript|wasm|html|css|json/.test(type) && /gzip/.test(request.headers['accept-encoding'] || '')) {
            response.writeHead(200, {'Content-Type': type, 'Content-Encoding': 'gzip'});
            fs.createReadStream(file).pipe(zlib.createGzip()).pipe(response);
            return;
        }
        response.writeHead(200, {'Content-Type': type});
        fs.createReadStream(file).pipe(response);
    });
    server.siteDir = dir;
    return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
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
    // Drawn and holding every package, so a test may tap Play and open any screen: before the front of
    // the game is in, Play waits for it, and the assembly station waits for the rest.
    game.ready = () => page.waitForFunction(
        () => window.Module && Module.firstFrameMs !== undefined && Module.pkPage.everythingArrived(), null,
        {polling: 50});
    game.open = async (origin) => {
        await page.goto(`${origin}/index.html?paused`);
        await game.ready();
    };
    game.screenName = () => page.evaluate(() => Module.UTF8ToString(Module._pk_test_screen_name()));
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

// Fingers land together on the grown-ups' gate's `shapes` and stay `ms` of the page's clock (installed
// with page.clock.install()); `during()` looks in after `lookAfterMs`. Whether the corner opened.
async function holdShapes(page, shapes, ms, {lookAfterMs = 0, during = async () => {}} = {}) {
    const cdp = await page.context().newCDPSession(page);
    const points = await Promise.all(shapes.map(async (shape, id) => {
        const box = await page.locator(`#gate [data-shape="${shape}"]`).boundingBox();
        return {x: box.x + box.width / 2, y: box.y + box.height / 2, id};
    }));
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: points});
    await page.clock.runFor(lookAfterMs);
    await during();
    await page.clock.runFor(ms - lookAfterMs);
    const opened = await page.evaluate(() => !document.getElementById('corner').hidden);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: points});
    await cdp.detach();
    return opened;
}

// The two shapes the gate's sentence names, as a grown-up reads them.
async function namedShapes(page) {
    const words = await page.locator('#gate-words').textContent();
    return ['circle', 'square', 'triangle', 'star', 'heart', 'moon'].filter((shape) => words.includes(`the ${shape} `));
}

// Passes the gate as a grown-up who reads does: the named two shapes, held full, under each of its two
// sentences. True when the first hold left the gate up and the second opened the corner.
async function passGate(page) {
    const first = await holdShapes(page, await namedShapes(page), 3100);
    const second = await holdShapes(page, await namedShapes(page), 3100);
    return !first && second;
}

// Replaces the page's clock and animation frames before any script runs: time moves only when
// the test calls pkFakeScreen.refresh(ms), which then runs the animation frames that were asked for.
function installFakeScreen() {
    let now = 0;
    let waiting = [];
    let nextId = 1;
    performance.now = () => now;
    window.requestAnimationFrame = (callback) => {
        waiting.push(callback);
        return nextId++;
    };
    window.cancelAnimationFrame = () => {};
    window.pkFakeScreen = {
        refresh(ms) {
            now += ms;
            const due = waiting;
            waiting = [];
            for (const callback of due) callback(now);
        },
    };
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

// Serves a built site (the test site unless told) on 127.0.0.1 and starts a browser for it; `close()`
// ends both.
async function openSiteInBrowser(dir = siteDir) {
    const server = await serve(dir);
    const site = {server, origin: `http://127.0.0.1:${server.address().port}`, browser: null};
    site.browser = await launchBrowser();
    site.close = async () => {
        await site.browser.close();
        server.close();
    };
    return site;
}

// Serves the test site and starts a browser before a suite's tests and closes both after them;
// `suite.site` is set by then.
function openSiteForSuite() {
    const suite = {site: null};
    before(async () => {
        suite.site = await openSiteInBrowser();
    });
    after(async () => {
        if (suite.site) await suite.site.close();
    });
    return suite;
}

// Opens the site and one game page on the paused clock before a suite's tests (then `ready(game)`, when
// given) and closes both after them; `suite.site` and `suite.game` are set by then.
function openGameForSuite(ready = async () => {}) {
    const suite = {site: null, game: null};
    before(async () => {
        suite.site = await openSiteInBrowser();
        suite.game = await newGamePage(suite.site.browser);
        await suite.game.open(suite.site.origin);
        await ready(suite.game);
    });
    after(async () => {
        if (suite.site) await suite.site.close();
    });
    return suite;
}

module.exports = {
    siteDir,
    shippedSiteDir,
    replayBin,
    kCanvas,
    serve,
    launchBrowser,
    newGamePage,
    installFakeScreen,
    holdShapes,
    namedShapes,
    passGate,
    openSiteInBrowser,
    openSiteForSuite,
    openGameForSuite,
    saveFigures,
    difference,
};
