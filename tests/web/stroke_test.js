// A fast finger on a tablet: the browser hands the samples between two animation frames to
// getCoalescedEvents, and the sauce painting must get every one, so a stroke at 4,000 canvas units a
// second leaves one solid band instead of separate blobs.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const {PNG} = require('pngjs');
const {openGameForSuite} = require('./harness');

const kStrokeY = 300;
const kStrokeFrom = 260;
const kStrokeTo = 500;
const kUnitsPerSecond = 4000;
// A 240 Hz touch screen under a 60 Hz page: four samples to an animation frame.
const kSamplesPerSecond = 240;
const kSamplesPerEvent = 4;
const kStep = kUnitsPerSecond / kSamplesPerSecond;

const suite = openGameForSuite();

// Sends a pen-like pointer stroke: down on the sauce tool, then moves whose coalesced samples follow the
// line at the given speed, each event carrying the samples since the last, then up.
async function fastStroke() {
    const tool = await suite.game.cssPoint(623, 84);
    const samples = [];
    for (let x = kStrokeFrom; x <= kStrokeTo; x += kStep) samples.push(await suite.game.cssPoint(x, kStrokeY));
    await suite.game.page.evaluate(({tool, samples, perEvent}) => {
        const canvas = Module.canvas;
        const init = (x, y) => ({pointerId: 41, pointerType: 'touch', isPrimary: true, clientX: x, clientY: y,
                                 bubbles: true, cancelable: true});
        canvas.dispatchEvent(new PointerEvent('pointerdown', init(...tool)));
        for (let i = 0; i < samples.length; i += perEvent) {
            const group = samples.slice(i, i + perEvent);
            const last = group[group.length - 1];
            canvas.dispatchEvent(new PointerEvent('pointermove', {
                ...init(...last),
                coalescedEvents: group.map(([x, y]) => new PointerEvent('pointermove', init(x, y))),
            }));
        }
        const end = samples[samples.length - 1];
        canvas.dispatchEvent(new PointerEvent('pointerup', init(...end)));
    }, {tool, samples, perEvent: kSamplesPerEvent});
}

test('a stroke at 4,000 units a second paints a solid band of sauce', async () => {
    await suite.game.openScreen('Add_Sauce_4_play_area');
    await suite.game.advance(2);
    const before = PNG.sync.read(await suite.game.page.locator('#canvas').screenshot());
    await fastStroke();
    await suite.game.advance(0.5);
    const after = PNG.sync.read(await suite.game.page.locator('#canvas').screenshot());
    const scale = after.width / 768;
    const y = Math.round((1024 - kStrokeY) * scale);
    const lastSample = kStrokeFrom + Math.floor((kStrokeTo - kStrokeFrom) / kStep) * kStep;
    const unpainted = [];
    for (let x = kStrokeFrom + 10; x <= lastSample - 10; x += 2) {
        const i = (y * after.width + Math.round(x * scale)) * 4;
        const changed = Math.abs(after.data[i] - before.data[i]) + Math.abs(after.data[i + 1] - before.data[i + 1]) +
            Math.abs(after.data[i + 2] - before.data[i + 2]);
        if (changed < 60) unpainted.push(x);
    }
    assert.deepEqual(unpainted, [], 'canvas x of unpainted points along the stroke');
});

// Mean colour change over a square of canvas units around (x, y).
function changeAround(a, b, x, y, half) {
    const scale = a.width / 768;
    let total = 0;
    let count = 0;
    for (let cy = y - half; cy <= y + half; cy += 2) {
        for (let cx = x - half; cx <= x + half; cx += 2) {
            const i = (Math.round((1024 - cy) * scale) * a.width + Math.round(cx * scale)) * 4;
            total += Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) +
                Math.abs(a.data[i + 2] - b.data[i + 2]);
            ++count;
        }
    }
    return total / count;
}

test('a pointercancel mid-drag sends the sauce tool home, and the next finger paints nothing', async () => {
    await suite.game.openScreen('Add_Sauce_4_play_area');
    await suite.game.advance(2);
    const shot = async () => PNG.sync.read(await suite.game.page.locator('#canvas').screenshot());
    const atStart = await shot();
    const cdp = await suite.game.page.context().newCDPSession(suite.game.page);
    const touch = async (type, points) => cdp.send('Input.dispatchTouchEvent', {
        type,
        touchPoints: await Promise.all(points.map(async ([x, y, id]) => {
            const [cssX, cssY] = await suite.game.cssPoint(x, y);
            return {x: cssX, y: cssY, id};
        })),
    });
    await touch('touchStart', [[623, 84, 0]]);
    await touch('touchMove', [[300, 300, 0]]);
    await touch('touchCancel', []);
    await suite.game.advance(1);
    const afterCancel = await shot();
    assert.ok(changeAround(atStart, afterCancel, 623, 84, 20) < 10, 'the tool is back at its place');
    await touch('touchStart', [[420, 230, 1]]);
    await touch('touchMove', [[460, 230, 1]]);
    await touch('touchEnd', []);
    await suite.game.advance(0.5);
    assert.ok(changeAround(afterCancel, await shot(), 440, 230, 20) < 10, 'nothing painted by the new finger');
    await cdp.detach();
});
