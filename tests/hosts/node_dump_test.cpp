/*
 * Fixes the text format of the host's node dump, which lists the running scene as one indented
 * line per node. A small scene is built with a named node, a sprite, a progress bar, a label and a
 * node behind the rest; its dump is split into lines and compared one by one. Separate tests cover
 * number formatting and the case where no scene runs.
 */
#include <engine/label.h>
#include <engine/progress_bar.h>
#include <engine/scene.h>
#include <engine/sprite.h>
#include <gtest/gtest.h>

#include <sstream>

#include "hosts/headless/headless_host.h"

namespace headless {
namespace {

const std::string kAssets = std::string(PK_FIXTURES_DIR) + "/hosts";

// std::getline drops the newline and adds no empty entry after a final one, so the size is the
// number of dumped nodes.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::unique_ptr<engine::Node> namedNode(const char* name) {
    auto node = std::make_unique<engine::Node>();
    node->setName(name);
    return node;
}

// A scene with each kind of line the dump writes; "Dot (1).png" is 4x2 pixels.
std::unique_ptr<engine::Scene> fixtureScene() {
    auto scene = engine::Scene::create();

    engine::Node* tray = scene->addChild(namedNode("tray"));
    tray->setContentSize({10, 20});
    tray->setPosition({5.5f, 7.25f});
    tray->setRotation(90);
    tray->setOpacity(128);
    tray->setVisible(false);

    auto dot = engine::Sprite::create("Dot (1).png");
    dot->setName("dot");
    dot->setPosition({100, 200});
    dot->setScaleX(2);
    dot->setScaleY(0.5f);
    tray->addChild(std::move(dot));

    auto bar = engine::ProgressBar::create("Dot (1).png");
    bar->setPercentage(37.5f);
    tray->addChild(std::move(bar));

    // The quotes and the line break must come out escaped, or this node would spread over two
    // lines of the dump.
    auto caption = engine::Label::create("say \"hi\"\nnow", "Verdana", 20);
    caption->setName("caption");
    caption->setPosition({1, 2});
    scene->addChild(std::move(caption), 3);

    // Added last but with z -1, so it is listed first among the scene's children; the caption with
    // z 3 comes last.
    scene->addChild(namedNode("back"), -1);
    return scene;
}

TEST(NodeDump, OneLinePerNodeDepthFirstInDrawingOrder) {
    HeadlessHost host(kAssets);
    host.engine().scenes().runWithScene(fixtureScene());
    const std::vector<std::string> lines = linesOf(host.dump());
    ASSERT_EQ(lines.size(), 6u) << host.dump();
    // Finding the prefix at position 0 is a "starts with" test; the scene's own box is left open.
    EXPECT_EQ(lines[0].rfind("- Scene image=- text=- pos=0,0 scale=1,1 rot=0 opacity=255 visible=1 z=0 box=", 0), 0u);
    EXPECT_EQ(lines[1], "  back Node image=- text=- pos=0,0 scale=1,1 rot=0 opacity=255 visible=1 z=-1 box=0,0,0,0");
    // The box is left, bottom, right, top. The 10x20 tray turned by 90 degrees covers 20x10 around
    // 5.5,7.25, hence -4.5 to 15.5 and 2.25 to 12.25.
    EXPECT_EQ(lines[2],
              "  tray Node image=- text=- pos=5.5,7.25 scale=1,1 rot=90 opacity=128 visible=0 z=0 "
              "box=-4.5,2.25,15.5,12.25");
    // The 4x2 image scaled by 2 and 0.5 covers 8x1 around 100,200. The tray's position and
    // rotation do not enter into it, so boxes are in the parent's coordinates.
    EXPECT_EQ(lines[3],
              "    dot Sprite image=\"Dot (1).png\" text=- pos=100,200 scale=2,0.5 rot=0 opacity=255 visible=1 z=0 "
              "box=96,199.5,104,200.5");
    EXPECT_EQ(lines[4],
              "    - ProgressBar image=\"Dot (1).png\" text=- percent=37.5 pos=0,0 scale=1,1 rot=0 opacity=255 "
              "visible=1 z=0 box=-2,-1,2,1");
    // The label's box depends on the font, so only its text is pinned.
    EXPECT_EQ(lines[5].rfind("  caption Label image=- text=\"say \\\"hi\\\"\\nnow\" pos=1,2 scale=1,1 ", 0), 0u)
        << lines[5];
}

TEST(NodeDump, NumbersHaveAtMostTwoDecimalsAndNoTrailingZeros) {
    // Rounding can reach a whole number (12.999 gives 13), and a tiny negative must print as 0
    // without a minus sign.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {768, "768"},   {0.5f, "0.5"},     {1.0f / 3, "0.33"}, {12.999f, "13"},
        {-0.004f, "0"}, {-2.25f, "-2.25"}, {100, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HeadlessHost host(kAssets);
        auto scene = engine::Scene::create();
        scene->addChild(namedNode("n"))->setPosition({c.value, 0});
        host.engine().scenes().runWithScene(std::move(scene));
        // The newline in front and the ",0 " behind enclose the number, so extra digits such as
        // 0.333 would not match.
        EXPECT_NE(host.dump().find("\n  n Node image=- text=- pos=" + std::string(c.text) + ",0 "), std::string::npos)
            << host.dump();
    }
}

TEST(NodeDump, NothingRunningDumpsNothing) {
    HeadlessHost host(kAssets);
    EXPECT_EQ(host.dump(), "");
}

}  // namespace
}  // namespace headless
