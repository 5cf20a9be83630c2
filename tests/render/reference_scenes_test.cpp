// Small scenes of real engine nodes, drawn by the software path and compared with the reference pictures in
// tests/render/reference/ (see tests/render/README.md for how to look at and rewrite them).

#include <engine/clipping.h>
#include <engine/label.h>
#include <engine/particles.h>
#include <engine/progress_bar.h>
#include <engine/scene.h>
#include <engine/sprite.h>
#include <gtest/gtest.h>
#include <hosts/sdl/software_screenshot.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "engine/fake_host.h"
#include "reference_picture.h"
#include "render_fixture.h"

namespace {

using namespace render_test;

constexpr const char* kFixtures[] = {"red_blue_40x20.png",  "yellow_cyan_40x20.png", "white_20x20.png",
                                     "green_100x20.png",    "magenta_200x200.png",   "grey_200x200.png",
                                     "quadrants_80x40.png", "spark_8x8.png",         "spark.plist"};

// The particles' randomness comes from the engine's seed: a fixed one gives the same sparks every run.
constexpr std::uint64_t kSeed = 7;

// An engine on a fake host that serves the render fixtures and the shipped font, and one scene to fill.
struct Stage {
    enginetest::FakeHost host;
    engine::Engine engine{{host, host, host}, kSeed};
    std::unique_ptr<engine::Scene> scene = engine::Scene::create();

    Stage() {
        for (const char* name : kFixtures) {
            host.files[name] = fileBytes(std::string(PK_FIXTURES_DIR) + "/render/" + name);
        }
        host.files["DejaVuSans.ttf"] = fileBytes(PK_ASSETS_DIR "/DejaVuSans.ttf");
    }

    template <class T>
    T* add(std::unique_ptr<T> node, engine::Vec2 at, engine::Vec2 anchor = {0.5f, 0.5f}, int z = 0) {
        T* added = scene->addChild(std::move(node), z);
        added->setPosition(at);
        added->setAnchor(anchor);
        return added;
    }
};

// Straight edges on whole pixels: every pixel must match.
constexpr Tolerance kExact{0, 0};
// Edges that cross pixels at an angle or at fractional positions are blended; allow them a few shades.
constexpr Tolerance kSmoothedEdges{32, 60};

void rotationWithAnchorAndScale(Stage& s) {
    // Anchored at its lower-left corner, doubled and turned a quarter clockwise: hangs down from the anchor.
    auto* hanging = s.add(engine::Sprite::create("red_blue_40x20.png"), {20, 140}, {0, 0});
    hanging->setScale(2);
    hanging->setRotation(90);
    // Turned about its centre, one and a half times the size.
    auto* tilted = s.add(engine::Sprite::create("red_blue_40x20.png"), {120, 100});
    tilted->setScale(1.5f);
    tilted->setRotation(30);
    // Anchored at its top-right corner, stretched only across and turned back an eighth.
    auto* stretched = s.add(engine::Sprite::create("yellow_cyan_40x20.png"), {190, 80}, {1, 1});
    stretched->setScaleX(2);
    stretched->setRotation(-45);
}

void opacity(Stage& s) {
    s.add(engine::Sprite::create("grey_200x200.png"), {100, 30});
    const std::uint8_t levels[] = {255, 192, 128, 64, 0};
    for (int i = 0; i < 5; ++i) {
        s.add(engine::Sprite::create("white_20x20.png"), {20 + 40.0f * i, 30})->setOpacity(levels[i]);
    }
}

void zOrderTies(Stage& s) {
    // Added first but a higher z-order: over the bar's left end.
    s.add(engine::Sprite::create("red_blue_40x20.png"), {40, 40}, {0.5f, 0.5f}, 1);
    // Same z-order: the later one is on top.
    s.add(engine::Sprite::create("green_100x20.png"), {80, 40});
    s.add(engine::Sprite::create("white_20x20.png"), {80, 40});
    // Added last but a lower z-order: only its top peeks out above the bar.
    s.add(engine::Sprite::create("yellow_cyan_40x20.png"), {110, 50}, {0.5f, 0.5f}, -1);
}

void label(Stage& s) {
    auto* text = s.add(engine::Label::create("Pizza", "Verdana", 40), {120, 40});
    text->setColor({220, 40, 40, 255});
}

void progressBars(Stage& s) {
    const float percents[] = {0, 37, 100};
    for (int i = 0; i < 3; ++i) {
        s.add(engine::ProgressBar::create("green_100x20.png"), {10, 10 + 30.0f * i}, {0, 0})
            ->setPercentage(percents[i]);
    }
}

void clippingAfterDots(Stage& s) {
    auto* region = s.add(engine::ClippingRegion::create(engine::DotCanvas::create({768, 1024})), {0, 0}, {0, 0});
    region->addChild(engine::Sprite::create("magenta_200x200.png"))->setPosition({110, 110});
    // The last dot hangs off the picture's lower-left corner: only its overlap shows.
    const struct {
        engine::Vec2 centre;
        float radius;
    } dots[] = {{{60, 60}, 20}, {{110, 110}, 30}, {{170, 160}, 15}, {{10, 20}, 25}};
    for (const auto& dot : dots) region->stencil()->drawDot(dot.centre, dot.radius, {255, 255, 255, 255});
}

void particles(Stage& s) {
    s.add(engine::Sprite::create("grey_200x200.png"), {100, 100});
    s.add(engine::ParticleEmitter::create("spark.plist"), {100, 100});
}

void imageSwap(Stage& s) {
    // Same size: the new picture fills the old rectangle.
    s.add(engine::Sprite::create("red_blue_40x20.png"), {40, 30})->setImage("yellow_cyan_40x20.png");
    // A bigger picture: the kept 40x20 rectangle shows only its top-left quadrant, the red one.
    s.add(engine::Sprite::create("red_blue_40x20.png"), {120, 30})->setImage("quadrants_80x40.png");
}

struct ReferenceScene {
    const char* name;
    engine::Size canvas;
    void (*build)(Stage&);
    int frames;  // of 1/60 s, run before drawing
    Tolerance tolerance;
};

const ReferenceScene kScenes[] = {
    {"rotation_anchor_scale", {200, 160}, rotationWithAnchorAndScale, 0, kSmoothedEdges},
    {"opacity", {200, 60}, opacity, 0, kExact},
    {"z_order_ties", {160, 80}, zOrderTies, 0, kExact},
    {"label", {240, 80}, label, 0, kSmoothedEdges},
    {"progress_bars", {120, 100}, progressBars, 0, kExact},
    {"clipping_after_dots", {200, 200}, clippingAfterDots, 0, kExact},
    {"particles_fixed_seed", {200, 200}, particles, 30, kSmoothedEdges},
    {"image_swap", {160, 60}, imageSwap, 0, kExact},
};

// Failures name the scene rather than dumping its bytes.
void PrintTo(const ReferenceScene& scene, std::ostream* out) {
    *out << scene.name;
}

class ReferencePicture : public ::testing::TestWithParam<ReferenceScene> {};

TEST_P(ReferencePicture, DrawnAsTheReferenceShows) {
    const ReferenceScene& scene = GetParam();
    Stage stage;
    scene.build(stage);
    for (int i = 0; i < scene.frames; ++i) stage.engine.frame(1.0 / 60.0);
    engine::DrawList list;
    engine::buildDrawList(*stage.scene, scene.canvas, list);

    const std::string path = tempPath(std::string("reference_") + scene.name + ".png");
    std::string error;
    ASSERT_TRUE(sdl_render::saveScreenshot(list, scene.canvas, stage.host, path, error)) << error;
    expectMatchesReference(scene.name, fileBytes(path), scene.tolerance);
    std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferencePicture, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<ReferenceScene>& scene) { return scene.param.name; });

}  // namespace
