/*
 * Draws a single text label through the software path and checks its pixels and how often the text
 * is rendered. One test saves the frame as a PNG, decodes it and sorts the lit pixels by whether
 * they fall in the label's bounding box. The other draws repeatedly with one renderer and reads
 * its count of text renders.
 */
#include <SDL_ttf.h>
#include <engine/label.h>
#include <engine/scene.h>
#include <gtest/gtest.h>
#include <hosts/sdl/renderer.h>
#include <hosts/sdl/software_screenshot.h>

#include <memory>

#include "engine/fake_host.h"
#include "render_fixture.h"

namespace {

using namespace render_test;

// A red label on an empty scene, with the shipped font behind "Verdana".
struct LabelScene {
    enginetest::EngineOnFakeHost host;
    std::unique_ptr<engine::Scene> scene = engine::Scene::create();
    engine::Label* label = nullptr;

    LabelScene() {
        host.host.files["DejaVuSans.ttf"] = fileBytes(PK_ASSETS_DIR "/DejaVuSans.ttf");
        label = scene->addChild(engine::Label::create("Pizza", "Verdana", 60));
        label->setPosition({384, 512});
        label->setColor({220, 40, 40, 255});
    }
    engine::DrawList list() const {
        engine::DrawList out;
        engine::buildDrawList(*scene, kCanvas, out);
        return out;
    }
};

TEST(LabelText, InkInTheLabelColourStaysInsideItsBox) {
    LabelScene s;
    const engine::DrawList list = s.list();
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0].kind, engine::DrawKind::Text);
    const std::string path = tempPath("render_label.png");
    std::string error;
    ASSERT_TRUE(sdl_render::saveScreenshot(list, kCanvas, s.host.host, path, error)) << error;
    Picture picture;
    ASSERT_TRUE(engine::decodePng(fileBytes(path), picture.decoded, error)) << error;

    // The box and Picture::at both use canvas points with y up, so the loop coordinates compare
    // with it directly.
    const engine::Rect box = s.label->boundingBox();
    int inkInside = 0, inkOutside = 0;
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 768; ++x) {
            const engine::Color c = picture.at(static_cast<float>(x), static_cast<float>(y));
            if (c.r < 16 && c.g < 16 && c.b < 16) continue;
            const bool inside =
                x >= box.minX() - 2 && x <= box.maxX() + 2 && y >= box.minY() - 2 && y <= box.maxY() + 2;
            (inside ? inkInside : inkOutside) += 1;
            // Edge pixels blended with the black background are darker than the full red of 220:
            // half coverage gives about 110 and is skipped.
            if (inside && c.r > 200) {
                EXPECT_LT(c.g, 60) << "ink is the label's red at " << x << "," << y;
            }
        }
    }
    // A blank picture would also have no ink outside, so this count proves that text was drawn.
    EXPECT_GT(inkInside, 500);
    EXPECT_EQ(inkOutside, 0);
}

TEST(LabelText, RenderedAgainOnlyWhenTheTextChanges) {
    ASSERT_EQ(TTF_Init(), 0);
    LabelScene s;
    SoftwareTarget target(768, 1024);
    auto renderer = std::make_unique<sdl_render::Renderer>(target.renderer(), s.host.host);
    const engine::CanvasMapping mapping = engine::identityMapping(kCanvas);
    // Each draw gets a newly built list, so the count stays at 1 only if unchanged text is
    // recognised across lists.
    renderer->draw(s.list(), mapping);
    renderer->draw(s.list(), mapping);
    EXPECT_EQ(renderer->textRenders(), 1u);
    s.label->setText("Sauce");
    renderer->draw(s.list(), mapping);
    renderer->draw(s.list(), mapping);
    EXPECT_EQ(renderer->textRenders(), 2u);
    renderer.reset();  // its fonts close before SDL_ttf does
    TTF_Quit();
}

}  // namespace
