#include <gtest/gtest.h>
#include <hosts/sdl/renderer.h>

#include "render_fixture.h"

namespace {

using namespace render_test;

// On a tall phone the canvas sits between two bands, and a control parked below the canvas stays hidden.
TEST(Letterbox, BandsKeepTheirColourAndHideParkedControls) {
    SoftwareTarget target(1080, 1920);
    TableAssets assets;
    sdl_render::Renderer renderer(target.renderer(), assets);
    const engine::Color band{60, 40, 30, 255};
    renderer.setBandColor(band);
    const engine::Texture white = solidTexture(1, 768, 300, {255, 255, 255, 255});
    engine::CanvasMapping mapping;
    mapping.viewport.scale = 1.40625f;
    mapping.viewport.canvas = {0, 240, 1080, 1440};
    renderer.draw({imageCommand(white, translation(0, -150))}, mapping);

    EXPECT_EQ(target.pixel(540, 100).r, band.r) << "band above";
    EXPECT_EQ(target.pixel(540, 1800).r, band.r) << "band below, over the parked part";
    EXPECT_EQ(target.pixel(540, 1600).r, 255) << "the part on the canvas";
    EXPECT_EQ(target.pixel(540, 1000).r, 0) << "empty canvas";
}

}  // namespace
