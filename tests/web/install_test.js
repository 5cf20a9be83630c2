// The web app as a parent installs it on a tablet: Chromium finds nothing that stops installing it,
// a reload with the server gone plays from the splash into the dough station, and a new build
// replaces the old build's cache.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {chromium} = require('playwright-core');
const {siteDir, kCanvas, serve, newGamePage} = require('./harness');

const kWorkerTemplate = path.join(__dirname, '../../hosts/web/offline/service_worker.js');
const kWorkerMaker = path.join(__dirname, '../../hosts/web/offline/make_service_worker.py');

let server;
let context;
let game;
let origin;
let scratch;
const foreignRequests = [];

async function stopServer() {
    await new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
    });
}

before(async () => {
    scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pk-install-'));
    server = await serve(siteDir);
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
    const everything = fs.readdirSync(siteDir, {recursive: true})
                           .filter((name) => fs.statSync(path.join(siteDir, name)).isFile() && name !== 'sw.js')
                           .filter((name) => !/-2x\.(js|data)$/.test(name))
                           .sort();
    assert.deepEqual(kept, everything);
});

test('with the server stopped, a reload plays from the splash to the dough station', async () => {
    await stopServer();
    await game.page.reload();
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
});

test('a new build takes over and drops the old build\'s cache', async () => {
    const oldCaches = await game.page.evaluate(() => caches.keys());
    assert.equal(oldCaches.length, 1);
    const newSite = path.join(scratch, 'site');
    fs.cpSync(siteDir, newSite, {recursive: true});
    fs.appendFileSync(path.join(newSite, 'index.html'), '<!-- a newer build -->\n');
    childProcess.execFileSync('/usr/bin/python3', [kWorkerMaker, kWorkerTemplate, newSite]);
    server = await serve(newSite, Number(new URL(origin).port));
    await game.page.reload();
    await game.page.waitForFunction(async (old) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== old;
    }, oldCaches[0], {polling: 100, timeout: 20000});
});

test('no request leaves the site\'s origin', () => {
    assert.deepEqual(foreignRequests, []);
});
