// The three browser engines behind one small interface, so a test body plays the same in each:
// Chromium through playwright-core, Firefox ESR through puppeteer-core over WebDriver BiDi, and
// WebKitGTK's MiniBrowser through WebKitWebDriver (W3C WebDriver over HTTP). A tab offers goto,
// evaluate (a function run in the page with one JSON argument), touch (each finger a list of CSS
// points, one move a point), and the console's lines and errors. Firefox and WebKit need a
// display: run.sh gives them Xvfb.
'use strict';
const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const {chromium} = require('playwright-core');

const kViewport = {width: 768, height: 1024};
const kFirefox = process.env.PK_FIREFOX || '/usr/bin/firefox-esr';
const kWebKitDriver = process.env.PK_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const kMiniBrowser = process.env.PK_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// A tab's console lines and errors, from a page of playwright or puppeteer (the same events).
function consoleOf(page) {
    const tab = {lines: [], errors: []};
    page.on('console', (message) => {
        tab.lines.push(message.text());
        if (message.type() === 'error') tab.errors.push(message.text());
    });
    page.on('pageerror', (error) => tab.errors.push(error.message));
    return tab;
}

async function launchChromium() {
    const browser = await chromium.launch({executablePath: process.env.PK_CHROMIUM || '/usr/bin/chromium'});
    const context = await browser.newContext({viewport: kViewport, deviceScaleFactor: 1, hasTouch: true});
    return {
        async newTab() {
            const page = await context.newPage();
            const tab = consoleOf(page);
            tab.goto = async (url) => {
                await page.goto(url);
            };
            tab.evaluate = (fn, arg) => page.evaluate(fn, arg);
            const cdp = await context.newCDPSession(page);
            tab.touch = async (fingers) => {
                const steps = Math.max(...fingers.map((f) => f.length));
                const pointsAt = (i) => fingers.map((f, id) => ({x: f[Math.min(i, f.length - 1)][0],
                                                                  y: f[Math.min(i, f.length - 1)][1], id}));
                // Sent in order without waiting for each: a move waits for the next frame otherwise,
                // and the page takes the moves a frame coalesces all the same.
                const events = [{type: 'touchStart', touchPoints: pointsAt(0)}];
                for (let i = 1; i < steps; ++i) events.push({type: 'touchMove', touchPoints: pointsAt(i)});
                events.push({type: 'touchEnd', touchPoints: []});
                await Promise.all(events.map((event) => cdp.send('Input.dispatchTouchEvent', event)));
            };
            return tab;
        },
        close: () => browser.close(),
    };
}

// W3C WebDriver pointer actions (classic and BiDi alike): each finger a touch pointer that lands on its
// first point, moves through the others, one a tick, and lifts.
function touchActions(fingers) {
    const steps = Math.max(...fingers.map((f) => f.length));
    return fingers.map((finger, n) => {
        const at = ([x, y]) => ({type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0});
        const pause = Array.from({length: steps - finger.length}, () => ({type: 'pause', duration: 0}));
        return {
            type: 'pointer',
            id: `finger${n}`,
            parameters: {pointerType: 'touch'},
            actions: [at(finger[0]), {type: 'pointerDown', button: 0}, ...finger.slice(1).map(at), ...pause,
                      {type: 'pointerUp', button: 0}],
        };
    });
}

async function launchFirefox() {
    const puppeteer = require('puppeteer-core');
    const browser = await puppeteer.launch({browser: 'firefox', executablePath: kFirefox, headless: false});
    return {
        async newTab() {
            const page = await browser.newPage();
            await page.setViewport({...kViewport, hasTouch: true});
            const tab = consoleOf(page);
            tab.goto = async (url) => {
                await page.goto(url);
            };
            tab.evaluate = (fn, arg) => page.evaluate(fn, arg);
            // WebDriver BiDi's touch actions, sent as they are: puppeteer's own touchscreen adds an
            // altitude angle that this Firefox refuses.
            tab.touch = (fingers) => page.mainFrame().browsingContext.performActions(touchActions(fingers));
            return tab;
        },
        close: () => browser.close(),
    };
}

function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer();
        server.on('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const {port} = server.address();
            server.close(() => resolve(port));
        });
    });
}

// WebKitGTK offers no console to a driver: the page's own console is wrapped after each load, so a
// tab sees the lines written from then on. Its one window is the tab.
function captureConsole() {
    if (window.pkConsole) return;
    window.pkConsole = {lines: [], errors: []};
    for (const kind of ['log', 'info', 'warn', 'error']) {
        const write = console[kind].bind(console);
        console[kind] = (...args) => {
            const text = args.map(String).join(' ');
            window.pkConsole.lines.push(text);
            if (kind === 'error') window.pkConsole.errors.push(text);
            write(...args);
        };
    }
    window.addEventListener('error', (event) => window.pkConsole.errors.push(event.message));
    window.addEventListener('unhandledrejection', (event) => window.pkConsole.errors.push(String(event.reason)));
}

async function launchWebKit() {
    const port = await freePort();
    const driver = childProcess.spawn(kWebKitDriver, [`--port=${port}`], {stdio: 'ignore'});
    // The driver goes with this process, however it ends.
    process.on('exit', () => driver.kill());
    const base = `http://127.0.0.1:${port}`;
    async function call(method, path, body) {
        for (let attempt = 0;; ++attempt) {
            let response;
            try {
                response = await fetch(base + path, {method, headers: {'Content-Type': 'application/json'},
                                                     body: body === undefined ? undefined : JSON.stringify(body)});
            } catch (error) {
                // The driver takes a moment to listen after it starts.
                if (attempt > 100) throw error;
                await new Promise((resolve) => setTimeout(resolve, 50));
                continue;
            }
            const {value} = await response.json();
            if (!response.ok) throw new Error(`WebKitWebDriver ${method} ${path}: ${value.error}: ${value.message}`);
            return value;
        }
    }
    const {sessionId} = await call('POST', '/session', {
        capabilities: {
            alwaysMatch: {
                browserName: 'MiniBrowser',
                'webkitgtk:browserOptions': {binary: kMiniBrowser, args: ['--automation']},
            },
        },
    });
    const session = `/session/${sessionId}`;
    // Sized before any page: sizing the window later clears the canvas.
    await call('POST', `${session}/window/rect`, kViewport);
    const tab = {lines: [], errors: []};
    // Runs `fn` in the page and takes the console lines written since the last call.
    const run = async (fn, arg) => {
        const script = `const done = arguments[arguments.length - 1];
            const drained = () => {
                const seen = window.pkConsole || {lines: [], errors: []};
                if (window.pkConsole) window.pkConsole = {lines: [], errors: []};
                return seen;
            };
            Promise.resolve().then(() => (${fn})(arguments[0])).then(
                (value) => done({value, seen: drained()}),
                (error) => done({error: String(error && error.stack || error), seen: drained()}));`;
        const {value, error, seen} = await call('POST', `${session}/execute/async`, {script, args: [arg === undefined ? null : arg]});
        tab.lines.push(...seen.lines);
        tab.errors.push(...seen.errors);
        if (error) throw new Error(error);
        return value;
    };
    tab.goto = async (url) => {
        await run(() => {});
        await call('POST', `${session}/url`, {url});
        await run(captureConsole);
    };
    tab.evaluate = run;
    // WebKitGTK turns touch pointer actions into mouse events: one finger at a time.
    tab.touch = async (fingers) => {
        await call('POST', `${session}/actions`, {actions: touchActions(fingers)});
    };
    let opened = false;
    return {
        async newTab() {
            if (opened) throw new Error('WebKitGTK through WebKitWebDriver has one tab');
            opened = true;
            return tab;
        },
        async close() {
            await call('DELETE', session).catch(() => {});
            driver.kill();
        },
    };
}

const kEngines = [
    {name: 'Chromium', launch: launchChromium, needs: process.env.PK_CHROMIUM || '/usr/bin/chromium'},
    {name: 'Firefox', launch: launchFirefox, needs: kFirefox},
    {name: 'WebKit', launch: launchWebKit, needs: kWebKitDriver},
].map((engine) => ({...engine, missing: fs.existsSync(engine.needs) ? '' : `${engine.needs} is not installed`}));

// Polls `fn` in the tab until it returns something true, for at most a minute.
async function waitFor(tab, what, fn, arg) {
    const start = Date.now();
    for (;;) {
        const value = await tab.evaluate(fn, arg);
        if (value) return value;
        if (Date.now() - start > 60000) throw new Error(`gave up waiting for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// The test site's game in a tab, on its paused clock: canvas points (y up) become CSS points through
// the page's own fit of the canvas.
function gameIn(tab) {
    const game = {tab, errors: tab.errors};
    game.ready = () => waitFor(tab, 'the first frame and every package',
                               () => window.Module && Module.firstFrameMs !== undefined && Module.pkPage.everythingArrived());
    game.open = async (origin) => {
        await tab.goto(`${origin}/index.html?paused`);
        await game.ready();
    };
    game.screenName = () => tab.evaluate(() => Module.UTF8ToString(Module._pk_test_screen_name()));
    game.advance = (seconds) => tab.evaluate((n) => Module._pk_test_advance(n), Math.round(seconds * 60));
    game.touch = async (fingers) => {
        const [left, top, width, height] = await tab.evaluate(() => {
            const box = Module.canvas.getBoundingClientRect();
            return [box.left, box.top, box.width, box.height];
        });
        const css = ([x, y]) => [left + x / 768 * width, top + (1 - y / 1024) * height];
        await tab.touch(fingers.map((finger) => finger.map(css)));
    };
    game.tap = (x, y) => game.touch([[[x, y]]]);
    return game;
}

// From the splash, through the menu, into the dough station, with no console error: a game of
// gameIn's or of harness.newGamePage's.
async function playsToDough(game) {
    await game.ready();
    assert.equal(await game.screenName(), 'lodingscreen');
    await game.advance(8.5);
    await game.tap(412, 490);
    await game.advance(2.6);
    assert.equal(await game.screenName(), 'Main_Screen');
    await game.tap(255, 360);
    await game.advance(0.6);
    assert.equal(await game.screenName(), 'Choose_Dough_Play_Area');
    assert.deepEqual(game.errors, []);
}

module.exports = {kEngines, waitFor, gameIn, playsToDough};
