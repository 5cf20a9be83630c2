// Plays the web build in Debian's chromium: loads the page, taps from the splash into the dough
// station on a paused clock stepped frame by frame, compares each screen with the headless render
// of the same moment, checks the open-URL event, and measures the download, the first frame and
// the assembly station's frame time.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {chromium} = require('playwright-core');
const {PNG} = require('pngjs');

const [siteDir, replayBin, figuresFile] = process.argv.slice(2);
const kCanvas = {
    width: 768,
    height: 1024
};
const kFps = 60;

const kTypes = {
    '.html': 'text/html',
    '.js': 'text/javascript',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream'
};

function serve(dir) {
    const server = http.createServer((request, response) => {
        const name = path.basename(new URL(request.url, 'http://x').pathname) || 'index.html';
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
            kind === 'shot' ? `screenshot ${path.join(dir, args[0] + '.png')}` : `${kind} ${args.join(' ')}`);
    childProcess.execFileSync(replayBin, ['-'], {input: lines.join('\n') + '\n', stdio: ['pipe', 'ignore', 'inherit']});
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

let server;
let browser;
let page;
let origin;
const consoleErrors = [];
const consoleLines = [];
const figures = {};
let shotsDir;

async function screenName() { return page.evaluate(() => UTF8ToString(Module._pk_test_screen_name())); }

async function advance(seconds) {
    const frames = Math.round(seconds * kFps);
    await page.evaluate((n) => Module._pk_test_advance(n), frames);
}

// Canvas points (y up) to the page's CSS pixels: the canvas fills the 768x1024 viewport.
async function tap(x, y) { await page.touchscreen.tap(x, kCanvas.height - y); }

before(async () => {
    shotsDir = fs.mkdtempSync(path.join(os.tmpdir(), 'pk-web-'));
    replayShots(shotsDir);
    server = await serve(siteDir);
    origin = `http://127.0.0.1:${server.address().port}`;
    browser = await chromium.launch(
        {executablePath: '/usr/bin/chromium', args: ['--autoplay-policy=no-user-gesture-required']});
    page = await browser.newPage({viewport: kCanvas, deviceScaleFactor: 1, hasTouch: true});
    page.on('console', (message) => {
        consoleLines.push(message.text());
        if (message.type() === 'error') consoleErrors.push(message.text());
    });
    page.on('pageerror', (error) => consoleErrors.push(error.message));
    await page.goto(`${origin}/index.html?paused`);
    await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined);
    figures.firstFrameMs = await page.evaluate(() => Module.firstFrameMs);
});

after(async () => {
    if (browser) await browser.close();
    if (server) server.close();
    if (figuresFile) fs.writeFileSync(figuresFile, JSON.stringify(figures, null, 2) + '\n');
    console.log('figures', JSON.stringify(figures));
});

test('the page loads without a console error and hides its loading bar', async () => {
    assert.deepEqual(consoleErrors, []);
    assert.equal(await page.locator('#loading').isHidden(), true);
    assert.equal(await screenName(), 'lodingscreen');
});

test(
    'touch taps go from the splash through the menu to the first dough step, matching the headless render',
    async () => {
        for (const [kind, ...args] of kJourney) {
            if (kind === 'wait') await advance(args[0]);
            if (kind === 'tap') await tap(args[0], args[1]);
            if (kind !== 'shot') continue;
            const [shot, screen] = args;
            assert.equal(await screenName(), screen);
            await page.waitForFunction(() => Module.pkPage.fontsReady());
            const shown = PNG.sync.read(await page.locator('#canvas').screenshot());
            const expected = PNG.sync.read(fs.readFileSync(path.join(shotsDir, shot + '.png')));
            const d = difference(shown, expected);
            figures[`${shot}Difference`] = Number(d.mean.toFixed(2));
            assert.ok(
                d.mean < 6 && d.farShare < 0.03,
                `${shot}: mean difference ${d.mean.toFixed(2)}, ${(100 * d.farShare).toFixed(2)}% far off`);
        }
        assert.ok(consoleLines.includes('x= 482.000000  y = 130.000000'), 'the tap on the jug reached the game');
        assert.deepEqual(consoleErrors, []);
    });

test('More sends the open-URL request to the page as a DOM event, and opens nothing', async () => {
    await page.evaluate(() => {
        window.openedURLs = [];
        Module.canvas.addEventListener('pizzakitchen:openurl', (event) => window.openedURLs.push(event.detail));
    });
    assert.equal(
        await page.evaluate(() => Module.ccall('pk_test_open_screen', 'number', ['string'], ['Main_Screen'])), 1);
    await advance(3);
    await tap(106, 98);
    assert.deepEqual(await page.evaluate(() => window.openedURLs), ['Chartboost_othergames']);
    assert.equal(browser.contexts()[0].pages().length, 1);
    assert.ok(consoleLines.includes('open URL requested: Chartboost_othergames'));
});

test('figures: download size, first frame, assembly frame time', async () => {
    let everything = 0;
    let code = 0;
    for (const name of fs.readdirSync(siteDir)) {
        const size = zlib.gzipSync(fs.readFileSync(path.join(siteDir, name)), {level: 9}).length;
        everything += size;
        if (/\.(js|wasm)$/.test(name)) code += size;
    }
    figures.downloadKB = Math.round(everything / 1024);
    figures.codeDownloadKB = Math.round(code / 1024);
    await page.evaluate(() => Module.ccall('pk_test_open_screen', 'number', ['string'], ['Add_Sauce_4_play_area']));
    await advance(2);
    assert.equal(await screenName(), 'Add_Sauce_4_play_area');
    figures.assemblyFrameMs = await page.evaluate(() => {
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
    assert.deepEqual(consoleErrors, []);
});
