/*
 * Builds scenes from real engine nodes, has the engine turn them into a draw list, and saves that
 * list as a PNG through the software screenshot path. The PNG is decoded again and single pixels
 * are compared with the expected colours. The fixture first puts the images into the fake host's
 * table of files, where the engine finds them by bare name. A test then adds its nodes, calls
 * shoot() and only after that reads the picture.
 */
#include <engine/clipping.h>
#include <engine/particles.h>
#include <engine/progress_bar.h>
#include <engine/scene.h>
#include <engine/sprite.h>
#include <gtest/gtest.h>
#include <hosts/sdl/software_screenshot.h>

#include "engine/fake_host.h"
#include "render_fixture.h"

namespace {

using namespace render_test;

constexpr const char* kFixtures[] = {
    "red_blue_40x20.png",  "yellow_cyan_40x20.png", "white_20x20.png", "green_100x20.png",
    "magenta_200x200.png", "grey_200x200.png",      "spark_8x8.png",   "spark.plist"};

// Real engine nodes, turned into a draw list by the engine and drawn by the software path: what the
// replay tool's screenshots show.
class EngineScene : public ::testing::Test {
protected:
    // Declared before the scene, so it is built first and destroyed last: the nodes never outlive
    // the engine they were made with.
    enginetest::EngineOnFakeHost host;
    std::unique_ptr<engine::Scene> scene = engine::Scene::create();
    Picture picture;

    void SetUp() override {
        for (const char* name : kFixtures) {
            host.host.files[name] = fileBytes(std::string(PK_FIXTURES_DIR) + "/render/" + name);
        }
    }

    // Hands the node over to the scene and returns a plain pointer for further settings. The
    // pointer is good as long as the node stays in the scene. By default the node is centred on
    // the given point.
    template <class T>
    T* add(std::unique_ptr<T> node, engine::Vec2 at, engine::Vec2 anchor = {0.5f, 0.5f}, int z = 0) {
        T* added = scene->addChild(std::move(node), z);
        added->setPosition(at);
        added->setAnchor(anchor);
        return added;
    }

    // An ASSERT that fails in here leaves only this function: the test goes on with whatever the
    // picture holds.
    void shoot() {
        engine::DrawList list;
        engine::buildDrawList(*scene, kCanvas, list);
        const std::string path = tempPath("engine_scene.png");
        std::string error;
        ASSERT_TRUE(sdl_render::saveScreenshot(list, kCanvas, host.host, path, error)) << error;
        ASSERT_TRUE(engine::decodePng(fileBytes(path), picture.decoded, error)) << error;
    }
};

TEST_F(EngineScene, NodesLookAsTheirPropertiesSay) {
    // Anchored at its lower-left corner, doubled and turned a quarter clockwise: 40 wide, 80 tall, hanging
    // down from its anchor, the red half on top.
    auto* turned = add(engine::Sprite::create("red_blue_40x20.png"), {100, 900}, {0, 0});
    // The 40x20 image becomes 80x40 and, after the turn, covers x 100 to 140 and y 820 to 900. Red
    // changes to blue at y = 860, so the probes at 890, 830 and 810 hit red, blue and nothing.
    turned->setScale(2);
    turned->setRotation(90);
    // White at opacity 128 over the black background gives 255 * 128 / 255 = 128 in each channel.
    add(engine::Sprite::create("white_20x20.png"), {300, 900})->setOpacity(128);
    // Same z-order: the later one is on top; a lower z-order goes under both.
    add(engine::Sprite::create("green_100x20.png"), {400, 600});
    // White covers x 390 to 410 and green 350 to 450, so x = 400 shows the later sprite and x =
    // 440 the earlier one.
    add(engine::Sprite::create("white_20x20.png"), {400, 600});
    // Added last but with z-order -1. It covers x 380 to 420, wholly behind the green, so any
    // yellow or cyan at x = 400 would mean a wrong order.
    add(engine::Sprite::create("yellow_cyan_40x20.png"), {400, 600}, {0.5f, 0.5f}, -1);
    // A swapped image keeps the size and texture rectangle, and shows the new picture.
    add(engine::Sprite::create("red_blue_40x20.png"), {250, 600}, {0, 0})->setImage("yellow_cyan_40x20.png");
    // The bars are 100 wide and start at x = 50, so 37 percent ends at x = 87: the probe at 84
    // must be green and the one at 90 black.
    const float percents[] = {0, 37, 100};
    for (int i = 0; i < 3; ++i) {
        add(engine::ProgressBar::create("green_100x20.png"), {50, 500 + 30.0f * i}, {0, 0})->setPercentage(percents[i]);
    }
    // Position and anchor are both zero, so points inside the region are the same as points of the
    // scene.
    auto* region = add(engine::ClippingRegion::create(engine::DotCanvas::create({768, 1024})), {0, 0});
    region->addChild(engine::Sprite::create("magenta_200x200.png"))->setPosition({500, 200});
    // The picture covers x 400 to 600 and y 100 to 300, so both dots lie on it. Its middle (500,
    // 200) is about 71 away from each dot's centre, far beyond the radius of 20, and must stay
    // black.
    region->stencil()->drawDot({450, 150}, 20, {255, 255, 255, 255});
    region->stencil()->drawDot({550, 250}, 20, {255, 255, 255, 255});
    shoot();

    struct Probe {
        const char* what;
        engine::Vec2 at;
        engine::Color expected;
    };
    const Probe probes[] = {
        {"turned sprite, red half on top", {120, 890}, {255, 0, 0, 255}},
        {"turned sprite, blue half below", {120, 830}, {0, 0, 255, 255}},
        {"below the turned sprite", {120, 810}, {0, 0, 0, 255}},
        {"half opacity", {300, 900}, {128, 128, 128, 255}},
        {"z-order tie: the later sprite on top", {400, 600}, {255, 255, 255, 255}},
        {"z-order tie: the earlier sprite around it", {440, 600}, {0, 255, 0, 255}},
        {"swapped image, left half", {260, 610}, {255, 255, 0, 255}},
        {"swapped image, right half", {280, 610}, {0, 255, 255, 255}},
        {"bar at 0 percent", {55, 510}, {0, 0, 0, 255}},
        {"bar at 37 percent, filled part", {84, 540}, {0, 255, 0, 255}},
        {"bar at 37 percent, empty part", {90, 540}, {0, 0, 0, 255}},
        {"bar at 100 percent", {148, 570}, {0, 255, 0, 255}},
        {"clipped picture inside a dot", {450, 150}, {255, 0, 255, 255}},
        {"clipped picture inside the other dot", {550, 250}, {255, 0, 255, 255}},
        {"clipped picture between the dots", {500, 200}, {0, 0, 0, 255}},
    };
    for (const Probe& p : probes) {
        const engine::Color got = picture.at(p.at.x, p.at.y);
        // The tolerance of 2 leaves room for rounding when colours are blended.
        EXPECT_NEAR(got.r, p.expected.r, 2) << p.what;
        EXPECT_NEAR(got.g, p.expected.g, 2) << p.what;
        EXPECT_NEAR(got.b, p.expected.b, 2) << p.what;
    }
}

// Additive sparks at a fixed seed brighten the grey under them and never darken it.
TEST_F(EngineScene, AdditiveParticlesOnlyAddLight) {
    add(engine::Sprite::create("grey_200x200.png"), {600, 800});
    add(engine::ParticleEmitter::create("spark.plist"), {600, 800});
    // Lets the emitter run for 30 frames, so that there are sparks to see when the picture is
    // taken.
    host.frames(30);
    shoot();

    int brightened = 0, darkened = 0;
    // The grey covers x 500 to 700 and y 700 to 900. The scan stays 10 inside it, so the black
    // around the picture cannot count as darkened.
    for (int y = 710; y < 890; ++y) {
        for (int x = 510; x < 690; ++x) {
            const engine::Color c = picture.at(static_cast<float>(x), static_cast<float>(y));
            // Red is tested for the gain in light and the other two channels for a loss, so one
            // pixel may count in both.
            brightened += c.r > 150 ? 1 : 0;
            darkened += c.g < 98 || c.b < 98 ? 1 : 0;
        }
    }
    EXPECT_GT(brightened, 100);
    EXPECT_EQ(darkened, 0);
}

}  // namespace
