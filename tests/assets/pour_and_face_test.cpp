// What a child sees at two key moments: a tipped tool pours from itself into the dish below it, and
// the pizza face stays on the pizza, clear of the panel of thumbnails under it.
// A missing image is left out here; Manifest.EveryNamedFileShips names it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "placed_image.h"

namespace {

using asset_files::PlacedImage;
using asset_files::Placement;
using engine::Rect;
using engine::Vec2;

constexpr int kOpaque = 128;

template <typename Visit>
void forEachOpaquePixel(const PlacedImage& image, Visit visit) {
    const Rect box = image.box();
    for (float y = std::floor(box.minY()) + 0.5f; y < box.maxY(); y += 1.0f) {
        for (float x = std::floor(box.minX()) + 0.5f; x < box.maxX(); x += 1.0f) {
            if (image.alphaAt({x, y}) >= kOpaque) visit(Vec2{x, y});
        }
    }
}

// The tool stands tipped at the place its tap sends it to; the stream or grains are drawn at their
// fixed point. Each must leave the tool and come down on the plate or the bowl.
TEST(PourArt, EveryStreamLeavesItsToolAndLandsInTheDish) {
    struct Row {
        Placement stream;
        Placement tool;
        Placement dish;
    };
    const Placement plate{"Plate.png", {186.32f, 214.49f}};
    const Placement bowl{"Bowl.png", {186.32f, 214.49f}};
    const Row rows[] = {
        // Dough station.
        {{"Water_drop_01.png", {202, 300}}, {"Water_Jug.png", {387, 252}, 1.0f, {0.5f, 0.0f}, -35.0f}, plate},
        {{"Water_drop_02.png", {202, 300}}, {"Water_Jug.png", {387, 252}, 1.0f, {0.5f, 0.0f}, -35.0f}, plate},
        // The flour sack pours from its own picture.
        {{"Flour_ani_01.png", {230, 328}}, {"Flour_ani_01.png", {230, 328}}, plate},
        {{"Salt_Drop.png", {202, 317}}, {"Salt_Box.png", {269, 360}, 1.0f, {0.5f, 0.5f}, -65.0f}, plate},
        {{"Sugar_01.png", {195, 270}}, {"Sugar_Box.png", {280, 303}, 1.0f, {0.5f, 0.5f}, -30.0f}, plate},
        {{"Sugar_02.png", {195, 270}}, {"Sugar_Box.png", {280, 303}, 1.0f, {0.5f, 0.5f}, -30.0f}, plate},
        {{"Oil_01 (1).png", {194, 313}}, {"Olive_Oil.png", {265, 342}, 1.0f, {0.5f, 0.5f}, -45.0f}, plate},
        // Sauce station.
        {{"Salt_Drop.png", {202, 317}}, {"Salt_Box.png", {269, 360}, 1.0f, {0.5f, 0.5f}, -65.0f}, bowl},
        {{"Oregano_Drop_01.png", {167.36f, 249.43f}},
         {"Oregano_Box.png", {274.18f, 324.31f}, 1.0f, {0.5f, 0.5f}, -40.0f},
         bowl},
        {{"Oregano_Drop_02.png", {167.36f, 249.43f}},
         {"Oregano_Box.png", {274.18f, 324.31f}, 1.0f, {0.5f, 0.5f}, -40.0f},
         bowl},
        {{"Oil_02 (1).png", {194, 313}}, {"Olive_Oil_Bottle.png", {265, 342}, 1.0f, {0.5f, 0.5f}, -45.0f}, bowl},
    };
    for (const Row& row : rows) {
        const auto stream = PlacedImage::load(row.stream);
        const auto tool = PlacedImage::load(row.tool);
        const auto dish = PlacedImage::load(row.dish);
        if (!stream || !tool || !dish) continue;
        std::optional<Vec2> lowest;
        bool touchesTool = false;
        forEachOpaquePixel(*stream, [&](Vec2 p) {
            if (!lowest || p.y < lowest->y) lowest = p;
            touchesTool = touchesTool || tool->alphaAt(p) >= kOpaque;
        });
        ASSERT_TRUE(lowest) << row.stream.image << " has no opaque pixel";
        EXPECT_TRUE(touchesTool) << row.stream.image << " floats apart from the tipped " << row.tool.image;
        EXPECT_GE(dish->alphaAt(*lowest), kOpaque) << row.stream.image << " comes down at (" << lowest->x << ", "
                                                   << lowest->y << "), outside " << row.dish.image;
    }
}

// The hair crowns the pizza and may hang down its sides, the eyes and mouth lie on it; neither may
// spill over the panel, whose thumbnails the child is choosing from.
TEST(FaceArt, HairAndMouthsStayAboveThePanel) {
    const auto panel = PlacedImage::load({"Panel.png", {388.99f, 28.79f}});
    if (!panel) GTEST_SKIP() << "the panel has not shipped yet";
    const float panelTop = panel->box().maxY();
    const char* numbers[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "010"};
    for (const char* number : numbers) {
        const std::string hair = std::string("Hair_") + number + ".png";
        const std::string mouth = std::string("Mouth_Use_") + number + ".png";
        const Placement faces[] = {{hair.c_str(), {371.02f, 210.50f}}, {mouth.c_str(), {371.02f, 354}}};
        for (const Placement& face : faces) {
            const auto image = PlacedImage::load(face);
            if (!image) continue;
            float lowest = panelTop;
            forEachOpaquePixel(*image, [&](Vec2 p) { lowest = std::min(lowest, p.y); });
            EXPECT_GE(lowest, panelTop) << face.image << " reaches down to y " << lowest << ", over the panel";
        }
    }
}

// The eyes and the mouth belong on the pizza, not on the table around it.
TEST(FaceArt, MouthsAreDrawnOnThePizza) {
    const auto dough = PlacedImage::load({"Pizza_Dough.png", {373.02f, 266.40f}});
    if (!dough) GTEST_SKIP() << "the pizza dough has not shipped yet";
    const char* numbers[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "010"};
    for (const char* number : numbers) {
        const std::string name = std::string("Mouth_Use_") + number + ".png";
        const auto mouth = PlacedImage::load({name.c_str(), {371.02f, 354}});
        if (!mouth) continue;
        int offPizza = 0;
        forEachOpaquePixel(*mouth, [&](Vec2 p) { offPizza += dough->alphaAt(p) >= kOpaque ? 0 : 1; });
        EXPECT_EQ(offPizza, 0) << name << " draws " << offPizza << " px beside the pizza";
    }
}

}  // namespace
