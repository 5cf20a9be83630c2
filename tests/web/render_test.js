// What the WebGL backend spends: the sauce mask is sent to the GPU only where new dots fall, and
// label text is drawn by the browser only when it changes.
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const {openGameForSuite} = require('./harness');

const suite = openGameForSuite((game) => game.page.waitForFunction(() => Module.pkPage.fontsReady()));


const maskTexels = () => suite.game.page.evaluate(() => Module._pk_test_mask_texels_uploaded());
const textRenders = () => suite.game.page.evaluate(() => Module._pk_test_text_renders());

test('the sauce mask uploads only the boxes of new dots', async () => {
    await suite.game.openScreen('Add_Sauce_4_play_area');
    await suite.game.advance(1);
    const ladle = [623, 84];
    const firstStroke = [ladle];
    for (let x = 250; x <= 500; x += 10) firstStroke.push([x, 240]);
    await suite.game.touches([firstStroke]);
    await suite.game.advance(1);
    const afterFirst = await maskTexels();
    await suite.game.advance(1);
    assert.equal(await maskTexels(), afterFirst, 'frames without new dots upload nothing');
    // Short moves, so the stroke lays no dots between them.
    await suite.game.touches([[ladle, [600, 100], [595, 100]]]);
    await suite.game.advance(1);
    const added = (await maskTexels()) - afterFirst;
    // Three dots of the ladle's size: a few thousand texels each, never the whole 768x1024 mask.
    assert.ok(added > 0 && added < 40000, `${added} texels for three dots`);
    assert.deepEqual(suite.game.errors, []);
});

test('label text is drawn again only when it changes', async () => {
    await suite.game.openScreen('Loading_Ad_Screen');
    await suite.game.advance(0.2);
    const before = await textRenders();
    await suite.game.advance(1);
    // Two labels over 60 frames; only the percentage changes, about ten times a second.
    const renders = (await textRenders()) - before;
    assert.ok(renders > 0 && renders <= 12, `${renders} text renders in 60 frames`);
});
