/*
 * Checks how many mask texels the renderer updates from frame to frame, and that the pixels still
 * come out right. The tests draw pictures through a stencil of dots, change or keep that stencil,
 * and draw again with the same renderer. They then compare its running texel counter, the surface
 * pixels, or both. The draw commands only point at the mask and textures, so these must outlive
 * the draws.
 */
#include <gtest/gtest.h>
#include <hosts/sdl/renderer.h>

#include "render_fixture.h"

namespace {

using namespace render_test;

// Scatters `count` small dots over the canvas, the way a finger paints sauce.
void paintDots(engine::AlphaMask& mask, int count) {
    // The steps share no factor with 720 or 980, so centres repeat only after 35280 dots and all
    // 10000 are distinct. With x from 20 to 739 and y from 20 to 999, radius 6 stays within the
    // canvas.
    for (int i = 0; i < count; ++i) addDot(mask, {20.0f + (i * 37) % 720, 20.0f + (i * 53) % 980}, 6);
}

// The work for one new dot is its own box, whether ten or ten thousand dots came before.
TEST(MaskCost, NewDotUpdatesOnlyItsOwnBox) {
    for (const int earlier : {10, 10000}) {
        SCOPED_TRACE(earlier);
        SoftwareTarget target(768, 1024);
        TableAssets assets;
        sdl_render::Renderer renderer(target.renderer(), assets);
        const engine::Texture picture = solidTexture(1, 768, 1024, {200, 30, 30, 255});
        engine::AlphaMask mask;
        paintDots(mask, earlier);
        engine::DrawCommand sauce = imageCommand(picture, translation(0, 0));
        sauce.kind = engine::DrawKind::MaskedImage;
        sauce.mask = &mask;
        // The list copies the command but not the mask, so a dot added later shows up without
        // rebuilding the list.
        const engine::DrawList list{sauce};
        const engine::CanvasMapping mapping = engine::identityMapping(kCanvas);

        renderer.draw(list, mapping);
        const std::size_t afterFirstFrame = renderer.maskTexelsUpdated();
        renderer.draw(list, mapping);
        EXPECT_EQ(renderer.maskTexelsUpdated(), afterFirstFrame) << "a frame with no new dot updates nothing";

        addDot(mask, {400, 500}, 20);
        renderer.draw(list, mapping);
        // The dot spans x 380 to 420 and y 480 to 520, which makes 1600 texels; subtracting the
        // first frame's total leaves out the earlier dots.
        EXPECT_EQ(renderer.maskTexelsUpdated() - afterFirstFrame, 40u * 40u);
        EXPECT_EQ(target.pixel(400, 1024 - 500).r, 200) << "the new dot shows the picture";
    }
}

// A new stencil that happens to reuse the old one's address must not show the old dots.
TEST(MaskCost, ReplacedStencilStartsClean) {
    SoftwareTarget target(768, 1024);
    TableAssets assets;
    sdl_render::Renderer renderer(target.renderer(), assets);
    const engine::Texture picture = solidTexture(1, 768, 1024, {200, 30, 30, 255});
    engine::AlphaMask mask;
    addDot(mask, {100, 100}, 20);
    engine::DrawCommand sauce = imageCommand(picture, translation(0, 0));
    sauce.kind = engine::DrawKind::MaskedImage;
    sauce.mask = &mask;
    const engine::CanvasMapping mapping = engine::identityMapping(kCanvas);
    renderer.draw({sauce}, mapping);

    // Assigning in place keeps the address, and both stencils hold one dot when drawn, so neither
    // address nor dot count tells them apart.
    mask = engine::AlphaMask{};
    addDot(mask, {600, 900}, 20);
    renderer.draw({sauce}, mapping);
    EXPECT_EQ(target.pixel(100, 1024 - 100).r, 0);
    EXPECT_EQ(target.pixel(600, 1024 - 900).r, 200);
}

// Two pictures under the same stencil each keep their own texels instead of redoing each other's.
TEST(MaskCost, PicturesSharingAStencilDoNotRecompositeEachFrame) {
    SoftwareTarget target(768, 1024);
    TableAssets assets;
    sdl_render::Renderer renderer(target.renderer(), assets);
    const engine::Texture red = solidTexture(1, 200, 200, {200, 0, 0, 255});
    const engine::Texture blue = solidTexture(2, 200, 200, {0, 0, 200, 255});
    engine::AlphaMask mask;
    addDot(mask, {100, 100}, 30);
    // The left picture covers x 0 to 200 and the right one 400 to 600, so each shows exactly one
    // of the two dots.
    addDot(mask, {500, 100}, 30);
    engine::DrawCommand left = imageCommand(red, translation(0, 0));
    left.kind = engine::DrawKind::MaskedImage;
    left.mask = &mask;
    engine::DrawCommand right = left;
    right.texture = &blue;
    right.transform = translation(400, 0);
    const engine::CanvasMapping mapping = engine::identityMapping(kCanvas);
    renderer.draw({left, right}, mapping);
    const std::size_t afterFirstFrame = renderer.maskTexelsUpdated();
    renderer.draw({left, right}, mapping);

    EXPECT_EQ(renderer.maskTexelsUpdated(), afterFirstFrame);
    EXPECT_EQ(target.pixel(100, 1024 - 100).r, 200);
    EXPECT_EQ(target.pixel(500, 1024 - 100).b, 200);
}

}  // namespace
