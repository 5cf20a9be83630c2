// The screens place the images at fixed design points, so the images' pixel sizes carry the layout:
// parked controls must be out of reach, swapped images must match, pieces must be tappable.
// A missing image is left out here; Manifest.EveryNamedFileShips names it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "asset_files.h"
#include "placed_image.h"
#include "screens/Add_Sauce_4_play_area.h"

namespace {

using asset_files::PlacedImage;
using asset_files::Placement;
using engine::Rect;
using engine::Vec2;

constexpr Rect kCanvas{0, 0, 768, 1024};

bool entirelyOffCanvas(const Rect& box) {
    return box.maxX() < kCanvas.minX() || box.minX() > kCanvas.maxX() || box.maxY() < kCanvas.minY() ||
           box.minY() > kCanvas.maxY();
}

// Pixels (canvas pixel centres) where `top` is opaque over `bottom` being opaque, and how many `bottom` has.
struct Overlap {
    int shared = 0;
    int bottomOpaque = 0;
};

Overlap opaqueOverlap(const PlacedImage& bottom, const PlacedImage& top) {
    constexpr int kOpaque = 128;
    Overlap overlap;
    const Rect box = bottom.box();
    for (float y = std::floor(box.minY()) + 0.5f; y < box.maxY(); y += 1.0f) {
        for (float x = std::floor(box.minX()) + 0.5f; x < box.maxX(); x += 1.0f) {
            if (bottom.alphaAt({x, y}) < kOpaque) continue;
            ++overlap.bottomOpaque;
            if (top.alphaAt({x, y}) >= kOpaque) ++overlap.shared;
        }
    }
    return overlap;
}

// Controls wait at these points until an action brings them in; a rocking control (5 degrees) is
// checked at the tilt that reaches furthest.
TEST(Layout, ParkedControlsAreEntirelyOffCanvas) {
    struct Row {
        Placement placed;
        float rock = 0.0f;
    };
    const Row rows[] = {
        // Splash screen.
        {{"GLIM_WAFT_TITTLE.png", {384, 1500}}},
        {{"Progress_Bar_Back.png", {-390, 463}}},
        {{"Progress_Bar_UP.png", {-390, 463}}},
        {{"loding_More.png", {900, 130}}},
        {{"loding_Play.png", {384, -200}}},
        {{"loding_Girl_Open_Eye.png", {-180, 300}}},
        // Main menu.
        {{"Main_Screen_Character.png", {1000, 517}}},
        {{"Play_Button.png", {-255, 360}}},
        {{"More_Button.png", {-106, 98}}},
        // Buttons the three stations share.
        {{"More (1).png", {-200, 546}, 0.9f}, 5.0f},
        {{"Games_Trailer_02.png", {-200, 768.58f}}},
        {{"Back_Button.png", {-200, 819}}},
        {{"Next_Buttton.png", {1000, 819}}},
        {{"Next_Button1.png", {1000, 95.68f}}},
        {{"Home_Button.png", {1000, 819.49f}}},
        // Dough station.
        {{"Rolling_Pin.png", {1200, 80.71f}, 0.8f}},
        // Assembly station: the panel's icons and arrows, the serving items and their buttons.
        {{"Artichoke_Hearts.png", {1000, 55.75f}}},
        {{"Green_Peepers.png", {1000, 55.75f}}},
        {{"Mushrooms.png", {1000, 55.75f}}},
        {{"Onion.png", {1000, 55.75f}}},
        {{"Pineapple.png", {1000, 55.75f}}},
        {{"Red_Onion.png", {1000, 55.75f}}},
        {{"Red_Peppers.png", {1000, 55.75f}}},
        {{"Spinach.png", {1000, 55.75f}}},
        {{"Tomato.png", {1000, 55.75f}}},
        {{"Yellow_Peppers.png", {1000, 55.75f}}},
        {{"Back_Button.png", {-200, 49.76f}, 0.8f}},
        {{"Next_Buttton.png", {1000, 49.76f}, 0.8f}},
        {{"Glass_Drink_03.png", {1200, 399.19f}}},
        {{"Napkin_03.png", {1200, 145.60f}}},
        {{"Straw_03.png", {1200, 459.09f}}},
        {{"Decoration_03.png", {1200, 411.17f}}},
        {{"decorative-button.png", {-200, 398.19f}, 0.7f}},
        {{"glass-button.png", {-200, 285.37f}, 0.7f}},
        {{"napkin-button.png", {-200, 170}, 0.7f}},
        {{"Straw-button.png", {-200, 57.75f}, 0.7f}},
    };
    for (const auto& row : rows) {
        for (const float tilt : {-row.rock, row.rock}) {
            Placement placement = row.placed;
            placement.rotation = tilt;
            const auto image = PlacedImage::load(placement);
            if (!image) continue;
            const Rect box = image->box();
            EXPECT_TRUE(entirelyOffCanvas(box)) << row.placed.image << " parked at (" << row.placed.at.x << ", "
                                                << row.placed.at.y << ") reaches the canvas: box x " << box.minX()
                                                << ".." << box.maxX() << ", y " << box.minY() << ".." << box.maxY();
        }
    }
}

// Image swaps and frame animations keep the sprite's first size, so each family is drawn at one size.
TEST(Layout, EachSwapFamilyHasOneSize) {
    const std::vector<std::vector<const char*>> families = {
        {"loding_Girl_Open_Eye.png", "loding_Girl_Close_Eye.png"},
        {"Flour_011.png", "Flour_012.png", "Flour_013.png", "Flour_014.png", "Flour_015.png", "Flour_016.png"},
        {"Streached_01.png", "Streachedsg_02.png", "Streached_03.png", "Streatched_04.png", "Streatched_05.png"},
        {"Flour_Box.png", "Flour_ani_01.png", "Flour_ani_02.png", "Flour_ani_03.png"},
        {"Water_drop_01.png", "Water_drop_02.png"},
        {"Sugar_01.png", "Sugar_02.png"},
        {"Oil_01 (1).png", "Oil_02 (1).png"},
        {"Oregano_Drop_01.png", "Oregano_Drop_02.png"},
        {"Sauce_01.png", "Sauce_02.png", "Sauce_03.png", "Sauce_04.png", "Sauce_05.png"},
        {"Cheese_01.png", "Cheese_02.png", "Cheese_03.png", "Cheese_04.png"},
        {"cheesee_01.png", "cheesee_02.png"},
        {"Hair_01.png", "Hair_02.png", "Hair_03.png", "Hair_04.png", "Hair_05.png", "Hair_06.png", "Hair_07.png",
         "Hair_08.png", "Hair_09.png", "Hair_010.png"},
        {"Mouth_Use_01.png", "Mouth_Use_02.png", "Mouth_Use_03.png", "Mouth_Use_04.png", "Mouth_Use_05.png",
         "Mouth_Use_06.png", "Mouth_Use_07.png", "Mouth_Use_08.png", "Mouth_Use_09.png", "Mouth_Use_010.png"},
        {"Glass_Drink_03.png", "Glass_Drink_01.png", "Glass_Drink_02.png", "Glass_Drink_04.png", "Glass_Drink_05.png"},
        {"Napkin_03.png", "Napkin_01.png", "Napkin_02.png", "Napkin_04.png", "Napkin_05.png"},
        {"Straw_03.png", "Straw_01.png", "Straw_02.png", "Straw_04.png", "Straw_05.png"},
        {"Decoration_03.png", "Decoration_01.png", "Decoration_02.png", "Decoration_04.png", "Decoration_05.png"},
    };
    for (const auto& family : families) {
        std::optional<engine::Size> first;
        const char* firstName = nullptr;
        for (const char* name : family) {
            const auto size = asset_files::pngSize(name);
            if (!size) continue;
            if (!first) {
                first = size;
                firstName = name;
                continue;
            }
            EXPECT_TRUE(size->width == first->width && size->height == first->height)
                << name << " is " << size->width << "x" << size->height << " but " << firstName << " is "
                << first->width << "x" << first->height;
        }
    }
}

// The sauced pizza shows through the stencil over the dough, so wherever the dough is drawn the
// sauced picture must be drawn too, or the sauce would leave bare dough at the rim.
TEST(Layout, SaucedPizzaCoversTheDough) {
    const auto dough = PlacedImage::load({"Pizza_Dough.png", {373.02f, 266.40f}});
    const auto sauced = PlacedImage::load({"Plate_Mix.png", {371, 265}});
    if (!dough || !sauced) GTEST_SKIP() << "the pizza images have not shipped yet";
    const Overlap overlap = opaqueOverlap(*dough, *sauced);
    ASSERT_GT(overlap.bottomOpaque, 0);
    EXPECT_GE(overlap.shared, overlap.bottomOpaque * 995 / 1000)
        << overlap.bottomOpaque - overlap.shared << " opaque dough pixels are not covered by Plate_Mix.png";
}

// A tap lays the lowest-numbered piece whose box holds it, so each piece needs a patch of its own
// that no lower-numbered piece covers, and a small finger needs boxes of at least 44 px.
TEST(Layout, PiecesAreFingerSizedAndEverySpotCanBeLaid) {
    constexpr float kMinimumSide = 44.0f;
    constexpr int kOwnPatch = 16 * 16;  // pixels of its box that only this piece answers
    const char* pieces[] = {"C_01.png",
                            "F_01.png",
                            "M_01.png",
                            "B_01.png",
                            "R_01.png",
                            "Artichoke_Hearts_Use.png",
                            "Green_Peepers_Use.png",
                            "Mushrooms_Use.png",
                            "Onion_Use.png",
                            "Pineapple_Use.png",
                            "Red_Onion_Use.png",
                            "Red_Peppers_Use.png",
                            "Spinach_Use.png",
                            "Tomato_Use.png",
                            "Yellow_Peppers_Use.png"};
    for (const char* piece : pieces) {
        const auto size = asset_files::pngSize(piece);
        if (!size) continue;
        EXPECT_GE(size->width, kMinimumSide) << piece;
        EXPECT_GE(size->height, kMinimumSide) << piece;
        std::vector<Rect> boxes;
        for (const Vec2 spot : assembly::Pieces::kPieceSpotPoints) {
            boxes.push_back({spot.x - size->width / 2, spot.y - size->height / 2, size->width, size->height});
        }
        for (std::size_t n = 0; n < boxes.size(); ++n) {
            int own = 0;
            for (float y = boxes[n].minY() + 0.5f; y < boxes[n].maxY(); y += 1.0f) {
                for (float x = boxes[n].minX() + 0.5f; x < boxes[n].maxX(); x += 1.0f) {
                    bool taken = false;
                    for (std::size_t m = 0; m < n && !taken; ++m) taken = boxes[m].contains({x, y});
                    own += taken ? 0 : 1;
                }
            }
            EXPECT_GE(own, kOwnPatch) << piece << " on spot " << n + 1 << " keeps only " << own
                                      << " px of its box; lower-numbered pieces answer the rest";
        }
    }
}

// The pin rides x = 384 up to y = 426; each stroke counts when its box meets a marker's box.
TEST(Layout, RollingPinMeetsOneMarkerAtATime) {
    const auto top = PlacedImage::load({"CloseNormal.png", {411.95f, 415}});
    const auto bottom = PlacedImage::load({"CloseNormal.png", {411.95f, 185.54f}});
    const auto pinAt = [](float y) { return PlacedImage::load({"Rolling_Pin.png", {384, y}, 0.8f}); };
    if (!top || !bottom || !pinAt(0)) GTEST_SKIP() << "the rolling pin or the roll markers have not shipped yet";
    EXPECT_TRUE(pinAt(426)->box().intersects(top->box())) << "the pin at its top limit cannot reach the top marker";
    EXPECT_FALSE(pinAt(415)->box().intersects(bottom->box())) << "at the top marker the pin also meets the bottom one";
    EXPECT_TRUE(pinAt(185.54f)->box().intersects(bottom->box()));
    EXPECT_FALSE(pinAt(185.54f)->box().intersects(top->box())) << "at the bottom marker the pin also meets the top one";
}

// Tools stand side by side waiting for their turn; a tool drawn over another must not hide it.
TEST(Layout, ToolsDoNotCoverOneAnother) {
    const std::vector<std::vector<Placement>> stations = {
        // Dough station, in drawing order.
        {{"Spoon.png", {50, 378}, 1.0f, {0.3f, 0.9f}, -70.0f},
         {"Olive_Oil.png", {725.44f, 370.23f}},
         {"Sugar_Box.png", {577.68f, 372.23f}},
         {"Salt_Box.png", {410.96f, 366.24f}},
         {"Flour_Box.png", {693.49f, 133.62f}},
         {"Water_Jug.png", {481.84f, 35}, 1.0f, {0.5f, 0.0f}}},
        // Sauce station, in drawing order (the pepper box is drawn above the rest).
        {{"Spoon.png", {50, 378}, 1.0f, {0.3f, 0.9f}, -70.0f},
         {"Tomato_Plate.png", {454, 333}},
         {"Garlic.png", {680, 353}},
         {"Salt_Box.png", {595, 264}},
         {"Oregano_Box.png", {606, 129}},
         {"Olive_Oil_Bottle.png", {729, 218}},
         {"Pepper_Box.png", {457, 132}}},
    };
    constexpr int kAllowed = 40;  // a few rim pixels may touch
    for (const auto& tools : stations) {
        for (std::size_t i = 0; i < tools.size(); ++i) {
            const auto below = PlacedImage::load(tools[i]);
            if (!below) continue;
            for (std::size_t j = i + 1; j < tools.size(); ++j) {
                const auto above = PlacedImage::load(tools[j]);
                if (!above || !below->box().intersects(above->box())) continue;
                const Overlap overlap = opaqueOverlap(*below, *above);
                EXPECT_LE(overlap.shared, kAllowed)
                    << tools[j].image << " hides " << overlap.shared << " px of " << tools[i].image;
            }
        }
    }
}

}  // namespace
