// The web app as a parent installs it on a tablet: Chromium finds nothing that stops installing it,
// the first visit downloads each file once though the server sends no cache validators, a reload with
// the server gone plays from the splash into the dough station, and a new build served to the
// running game waits for the next launch, which is all the new build and plays offline.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {chromium} = require('playwright-core');
const {siteDir, kCanvas, serve, newGamePage} = require('./harness');
const {playsToDough} = require('./engines');

const kWorkerTemplate = path.join(__dirname, '../../hosts/web/offline/service_worker.js');
const kWorkerMaker = path.join(__dirname, '../../hosts/web/offline/make_service_worker.py');

let server;
let context;
let game;
let origin;
let scratch;
const foreignRequests = [];
// Bytes of the files served, by name, while the server is the first build's.
const served = new Map();

async function stopServer() {
    await new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
    });
}

// What the offline worker of a plain screen keeps: every file but the dense pictures and the worker.
function keptFiles(dir) {
    return fs.readdirSync(dir, {recursive: true})
        .filter((name) => fs.statSync(path.join(dir, name)).isFile() && name !== 'sw.js')
        .filter((name) => !/-2x\.(js|data)$/.test(name))
        .sort();
}

before(async () => {
    scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pk-install-'));
    server = await serve(siteDir);
    server.on('request', (request, response) => response.on('finish', () => {
        const name = new URL(request.url, 'http://localhost').pathname.slice(1) || 'index.html';
        if (response.statusCode === 200) {
            served.set(name, (served.get(name) || 0) + fs.statSync(path.join(siteDir, name)).size);
        }
    }));
    origin = `http://127.0.0.1:${server.address().port}`;
    // A real profile, not an off-the-record context: browsers never install from an incognito window.
    context = await chromium.launchPersistentContext(path.join(scratch, 'profile'), {
        executablePath: process.env.PK_CHROMIUM || '/usr/bin/chromium',
        viewport: kCanvas,
        deviceScaleFactor: 1,
        hasTouch: true,
    });
    context.on('request', (request) => {
        if (!request.url().startsWith(origin) && !request.url().startsWith('data:')) foreignRequests.push(request.url());
    });
    game = await newGamePage({newPage: () => context.newPage()});
    await game.open(origin);
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {polling: 100});
});

after(async () => {
    if (context) await context.close();
    if (server && server.listening) await stopServer();
    if (scratch) fs.rmSync(scratch, {recursive: true, force: true});
});

test('Chromium reports no installability error', async () => {
    const cdp = await context.newCDPSession(game.page);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    await cdp.detach();
    assert.deepEqual(installabilityErrors, []);
});

test('the device keeps every file of the build but the pictures of the other density', async () => {
    const kept = await game.page.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
    });
    assert.deepEqual(kept, keptFiles(siteDir));
});

test('the first visit downloads each file once, from a server that sends no cache validators', () => {
    const siteBytes = keptFiles(siteDir).reduce((sum, name) => sum + fs.statSync(path.join(siteDir, name)).size, 0);
    const servedBytes = [...served.values()].reduce((sum, bytes) => sum + bytes, 0);
    const twice = [...served].filter(([name, bytes]) => bytes > fs.statSync(path.join(siteDir, name)).size);
    assert.ok(servedBytes <= 1.05 * siteBytes,
              `${servedBytes} bytes served for a site of ${siteBytes}; more than once: ${twice.map(([n]) => n).join(' ')}`);
});

test('with the server stopped, a reload plays from the splash to the dough station', async () => {
    await stopServer();
    await game.page.reload();
    await playsToDough(game);
});

// The new build: the same game, each of its scripts and its page marked as its own.
function makeNewBuild() {
    const dir = path.join(scratch, 'site');
    fs.cpSync(siteDir, dir, {recursive: true});
    for (const name of fs.readdirSync(dir)) {
        if (name.endsWith('.js') && name !== 'sw.js') {
            fs.appendFileSync(path.join(dir, name), `\n;(window.pkNewBuild = window.pkNewBuild || []).push('${name}');\n`);
        }
    }
    const page = path.join(dir, 'index.html');
    fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('</head>', '<meta name="pk-build" content="new">\n</head>'));
    const entries = fs.readdirSync(dir).filter((name) => name !== 'sw.js');
    childProcess.execFileSync('/usr/bin/python3', [kWorkerMaker, kWorkerTemplate, dir, ...entries]);
    return dir;
}

// Polled from here: waitForFunction takes the promise of an async function for a true answer, and
// loses its way when the page loads again while it waits.
async function until(what, fn) {
    for (let tries = 0; !(await game.page.evaluate(fn).catch(() => false)); ++tries) {
        assert.ok(tries < 200, `gave up waiting for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

const sha256 = (file) => crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');

test('a new build served to the running game waits for the next launch, which is all new and plays offline', async () => {
    const newSite = makeNewBuild();
    const oldCaches = await game.page.evaluate(() => caches.keys());
    server = await serve(newSite, Number(new URL(origin).port));
    // The child comes back to the game: the page asks for a newer build, which installs and waits.
    await game.page.evaluate(() => {
        window.pkStillTheSameGame = true;
        document.dispatchEvent(new Event('visibilitychange'));
    });
    await until('a new build waiting', async () => (await navigator.serviceWorker.getRegistration()).waiting);
    assert.equal(await game.page.evaluate(() => window.pkStillTheSameGame), true);
    assert.ok((await game.page.evaluate(() => caches.keys())).includes(oldCaches[0]), 'the running build\'s files are kept');
    // The next launch: the game's page closed and, once the waiting build has taken over (as the last page
    // of the old one goes), opened again.
    const next = await context.newPage();
    const workers = await context.newCDPSession(next);
    const states = new Map();
    const takenOver = new Promise((resolve) => workers.on('ServiceWorker.workerVersionUpdated', ({versions}) => {
        for (const version of versions) states.set(version.versionId, version.status);
        const now = [...states.values()];
        if (!now.includes('installed') && now.includes('activated')) resolve();
    }));
    await workers.send('ServiceWorker.enable');
    await game.page.close();
    await takenOver;
    await workers.detach();
    game = await newGamePage({newPage: async () => next});
    await game.page.goto(`${origin}/index.html?paused`);
    await until('the new build\'s first frame', () => window.pkNewBuild && window.Module && Module.firstFrameMs !== undefined);
    const launched = await game.page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names[0]);
        const files = {};
        for (const request of await cache.keys()) {
            const bytes = await (await cache.match(request)).arrayBuffer();
            const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
            files[new URL(request.url).pathname.slice(1)] = [...hash].map((b) => b.toString(16).padStart(2, '0')).join('');
        }
        const scripts = [...document.scripts].filter((script) => script.src).map((script) => new URL(script.src).pathname.slice(1));
        return {caches: names.length, files, scripts: scripts.sort(), marked: window.pkNewBuild.slice().sort(),
                page: document.querySelector('meta[name="pk-build"]') !== null};
    });
    const expected = Object.fromEntries(keptFiles(newSite).map((name) => [name, sha256(path.join(newSite, name))]));
    assert.deepEqual(launched.files, expected);
    assert.equal(launched.caches, 1);
    assert.deepEqual(launched.marked, launched.scripts);
    assert.equal(launched.page, true);
    await stopServer();
    await game.page.reload();
    await playsToDough(game);
});

test('no request leaves the site\'s origin', () => {
    assert.deepEqual(foreignRequests, []);
});
