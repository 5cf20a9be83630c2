// The shipped site against the test site built from the same sources: a page script finds no test
// hook, no file system, memory or runtime call of the game on the page's Module or as a global, no
// handle on the game's memory, the child's photos or the gate's answer anywhere it can walk to, and
// `?paused` holds the clock in the test build only.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const {siteDir, shippedSiteDir, serve, launchBrowser, newGamePage, installFakeScreen} = require('./harness');

let browser;
const servers = [];
const origins = {};

before(async () => {
    browser = await launchBrowser();
    for (const [build, dir] of [['shipped', shippedSiteDir], ['test', siteDir]]) {
        const server = await serve(dir);
        servers.push(server);
        origins[build] = `http://127.0.0.1:${server.address().port}`;
    }
});

after(async () => {
    if (browser) await browser.close();
    for (const server of servers) server.close();
});

// The game's runtime as a page script could otherwise reach it, on Module or on window.
const kRuntimeNames = ['FS', 'HEAPU8', 'HEAP32', '_malloc', '_free', 'asm', 'ccall', 'UTF8ToString', '_pk_touch'];
// The file packages' loaders' calls, shared with the page until the last package is in.
const kLoaderNames = ['addRunDependency', 'removeRunDependency', 'FS_createPath', 'FS_createDataFile'];

const kBuilds = [
    {build: 'shipped', hooks: [], runtime: []},
    {
        build: 'test',
        hooks: ['_pk_test_advance', '_pk_test_frames', '_pk_test_heap_bytes', '_pk_test_mask_texels_uploaded',
                '_pk_test_open_screen', '_pk_test_pause', '_pk_test_screen_name', '_pk_test_set_which_view',
                '_pk_test_settings', '_pk_test_text_renders'],
        runtime: ['UTF8ToString', 'ccall'],
    },
];

for (const {build, hooks, runtime} of kBuilds) {
    test(`${build} build: the page's Module carries ${hooks.length ? 'only the test hooks' : 'no hook'} of the game`,
         async () => {
             const game = await newGamePage(browser);
             await game.page.goto(`${origins[build]}/index.html`);
             await game.page.waitForFunction(() => window.Module && Module.everythingArrivedMs !== undefined, null,
                                             {polling: 50});
             const found = await game.page.evaluate(([runtimeNames, loaderNames]) => ({
                 hooks: Object.keys(Module).filter((name) => name.startsWith('_pk_')).sort(),
                 runtime: runtimeNames.filter((name) => name in Module).sort(),
                 globals: runtimeNames.filter((name) => name in window),
                 loaders: loaderNames.filter((name) => name in Module),
             }), [kRuntimeNames, kLoaderNames]);
             assert.deepEqual(found, {hooks, runtime, globals: [], loaders: []});
             assert.deepEqual(game.errors, []);
             await game.page.close();
         });
}

// What a script of the page can reach, walked from window (DOM nodes' own properties included): the
// reasons any value it finds would give it the game's memory, the photos or the gate.
function probeReach() {
    const kHeapBytes = 16 << 20;
    const kDoors = /^(wantedShapes|openPizzaWall|copy|copyIn|cString|keep|read|pkPage|pkPhotos|pkGrownUps)$/;
    const found = [];
    const seen = new Set();
    const queue = [[window, 'window', 0]];
    while (queue.length) {
        const [value, where, depth] = queue.shift();
        if (value === null || (typeof value !== 'object' && typeof value !== 'function') || seen.has(value)) continue;
        seen.add(value);
        // The browser's own classes and functions are no door into the game.
        if (typeof value === 'function' && /\{\s*\[native code\]\s*\}$/.test(Function.prototype.toString.call(value))) {
            continue;
        }
        if (value instanceof WebAssembly.Memory || value instanceof WebAssembly.Instance) found.push(where);
        if ((value instanceof ArrayBuffer || ArrayBuffer.isView(value)) && value.byteLength >= kHeapBytes) found.push(where);
        if (value instanceof Map && [...value.keys()].some((key) => /^pizza-\d+$/.test(key))) found.push(where);
        if (depth >= 4) continue;
        let names = [];
        try {
            names = Object.getOwnPropertyNames(value);
        } catch (e) {
            continue;
        }
        for (const name of names) {
            if (kDoors.test(name)) found.push(where + '.' + name);
            let child;
            try {
                child = value[name];
            } catch (e) {
                continue;
            }
            queue.push([child, where + '.' + name, depth + 1]);
        }
        if (value instanceof Map) for (const [key, child] of value) queue.push([child, `${where}[${key}]`, depth + 1]);
    }
    return found;
}

test('shipped build: a page script finds no handle on the game\'s memory, the photos or the gate\'s answer',
     async () => {
         const game = await newGamePage(browser);
         await game.page.goto(`${origins.shipped}/index.html`);
         await game.page.waitForFunction(() => window.Module && Module.everythingArrivedMs !== undefined, null,
                                         {polling: 50});
         // The splash's More, once it has slid in, opens the gate: its answer exists now.
         await game.page.waitForTimeout(9000);
         const box = await game.page.locator('#canvas').boundingBox();
         await game.page.touchscreen.tap(box.x + 640 / 768 * box.width, box.y + (1 - 130 / 1024) * box.height);
         await game.page.locator('#grownups.open').waitFor();
         assert.deepEqual(await game.page.evaluate(probeReach), []);
         assert.deepEqual(game.errors, []);
         await game.page.close();
     });

// WebGL draw calls, counted from before any script of the page runs: each drawn frame makes some.
function countDraws() {
    window.pkDraws = 0;
    const draw = WebGL2RenderingContext.prototype.drawElements;
    WebGL2RenderingContext.prototype.drawElements = function(...args) {
        ++window.pkDraws;
        return draw.apply(this, args);
    };
}

for (const {build, frozen} of [{build: 'shipped', frozen: false}, {build: 'test', frozen: true}]) {
    test(`${build} build: index.html?paused ${frozen ? 'holds the clock' : 'plays on its own'}`, async () => {
        const game = await newGamePage(browser);
        await game.page.addInitScript(installFakeScreen);
        await game.page.addInitScript(countDraws);
        await game.page.goto(`${origins[build]}/index.html?paused`);
        // Polled on a timer: the animation frames are the fake's, run only when the test steps them.
        await game.page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null, {polling: 50});
        const drawsOverOneSecond = () => game.page.evaluate(() => {
            const before = window.pkDraws;
            for (let i = 0; i < 60; ++i) pkFakeScreen.refresh(1000 / 60);
            return window.pkDraws - before;
        });
        const draws = await drawsOverOneSecond();
        assert.equal(draws === 0, frozen, `${draws} draw calls in a second of animation frames`);
        assert.deepEqual(game.errors, []);
        await game.page.close();
    });
}
