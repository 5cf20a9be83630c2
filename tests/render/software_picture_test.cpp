#include <engine/label.h>
#include <engine/scene.h>
#include <gtest/gtest.h>
#include <hosts/sdl/photo_camera.h>
#include <hosts/sdl/software_screenshot.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/fake_host.h"
#include "hosts/software/picture.h"
#include "render_fixture.h"

namespace {

using namespace render_test;

engine::Affine turned(float degrees, float scale, float x, float y) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {scale * std::cos(r), -scale * std::sin(r), scale * std::sin(r), scale * std::cos(r), x, y};
}

// One of each kind of command the game draws, with a label in the shipped font.
struct Frame {
    enginetest::EngineOnFakeHost host;
    std::unique_ptr<engine::Scene> scene = engine::Scene::create();
    engine::Texture pattern = patterned(1, 120, 80);
    engine::Texture red = solidTexture(2, 100, 100, {255, 0, 0, 255});
    engine::Texture halves = solidTexture(5, 120, 80, {255, 160, 0, 255}, {0, 80, 255, 255});
    engine::Texture green = solidTexture(3, 90, 90, {0, 200, 0, 255});
    engine::Texture magenta = solidTexture(4, 200, 200, {255, 0, 255, 255});
    engine::AlphaMask mask;
    engine::DrawList list;

    Frame() {
        host.host.files["DejaVuSans.ttf"] = fileBytes(PK_ASSETS_DIR "/DejaVuSans.ttf");
        engine::Label* label = scene->addChild(engine::Label::create("Loading.. 42%", "Verdana", 48));
        label->setPosition({384, 150});
        label->setColor({250, 240, 40, 255});
        engine::buildDrawList(*scene, kCanvas, list);

        engine::DrawList pictures = {
            imageCommand(pattern, translation(40, 820)),      imageCommand(pattern, {2.5f, 0, 0, 2.5f, 300, 700}),
            imageCommand(halves, turned(30, 1.5f, 120, 420)), imageCommand(red, translation(180, 460)),
            imageCommand(green, turned(-20, 1, 230, 480)),    imageCommand(magenta, translation(480, 250))};
        pictures[3].color.a = 128;
        pictures[4].blend = engine::BlendMode::Additive;
        // A part of a texture, stretched.
        pictures[1].source = {20, 10, 80, 60};
        pictures[1].size = {80, 60};
        addDot(mask, {560, 330}, 40);
        addDot(mask, {620, 380}, 30);
        pictures[5].kind = engine::DrawKind::MaskedImage;
        pictures[5].mask = &mask;
        list.insert(list.begin(), pictures.begin(), pictures.end());
    }
};

// The photos of a build without SDL come from our own software path: it draws what SDL's software
// renderer draws, within a few levels, but for pixels on the edges, which the two sample differently.
TEST(SoftwarePicture, DrawsWhatSdlDraws) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Frame frame;
    const engine::Rect area{20, 100, 700, 900};
    std::vector<std::uint8_t> sdlPng, ownPng;
    std::string error;
    ASSERT_TRUE(sdl_render::renderPng(frame.list, kCanvas, frame.host.host, area, sdlPng, error)) << error;
    ASSERT_TRUE(software_render::renderPng(frame.list, kCanvas, frame.host.host, area, ownPng, error)) << error;
    Picture sdl, own;
    ASSERT_TRUE(engine::decodePng(sdlPng, sdl.decoded, error)) << error;
    ASSERT_TRUE(engine::decodePng(ownPng, own.decoded, error)) << error;
    ASSERT_EQ(own.decoded.width, 700);
    ASSERT_EQ(own.decoded.height, 900);
    ASSERT_EQ(sdl.decoded.rgba.size(), own.decoded.rgba.size());

    int far = 0, inked = 0;
    for (int y = 0; y < 900; ++y) {
        for (int x = 0; x < 700; ++x) {
            const engine::Color p = sdl.at(static_cast<float>(x), static_cast<float>(y));
            const engine::Color q = own.at(static_cast<float>(x), static_cast<float>(y));
            const int difference = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            far += difference > 24 ? 1 : 0;
            inked += p.r + p.g + p.b > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 700 * 900 / 10);
    EXPECT_LT(far, 700 * 900 / 100) << "pixels more than 24 levels from SDL's";
}

// The desktop and the replay tool keep one camera for every photo, with the pictures it drew last: a
// later shot must come out as a fresh camera draws it, though a picture went and a new mask came at
// the old one's address with as many dots and the same last one.
TEST(PhotoCamera, AKeptCameraDrawsALaterShotAsAFreshOne) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Frame frame;
    const engine::Rect area{20, 100, 700, 900};
    std::string error;
    sdl_render::PhotoCamera kept(frame.host.host);
    engine::Texture first, later, fresh;
    ASSERT_TRUE(kept.shoot(frame.list, kCanvas, area, first, error)) << error;

    const engine::Texture blue = solidTexture(6, 100, 100, {0, 0, 255, 255});
    for (engine::DrawCommand& c : frame.list) {
        if (c.texture == &frame.red) c.texture = &blue;
    }
    frame.mask = {};
    addDot(frame.mask, {540, 300}, 40);
    addDot(frame.mask, {620, 380}, 30);
    ASSERT_TRUE(kept.shoot(frame.list, kCanvas, area, later, error)) << error;
    sdl_render::PhotoCamera camera(frame.host.host);
    ASSERT_TRUE(camera.shoot(frame.list, kCanvas, area, fresh, error)) << error;

    EXPECT_NE(first.rgba, later.rgba);
    EXPECT_EQ(later.rgba, fresh.rgba);
}

TEST(SoftwarePicture, RefusesAnAreaOffTheCanvas) {
    Frame frame;
    std::vector<std::uint8_t> png;
    std::string error;
    EXPECT_FALSE(software_render::renderPng(frame.list, kCanvas, frame.host.host, {800, 0, 50, 50}, png, error));
    EXPECT_EQ(error, "the area lies off the canvas");
}

}  // namespace
