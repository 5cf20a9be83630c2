#include <gtest/gtest.h>
#include <hosts/sdl/software_screenshot.h>

#include <cstdlib>
#include <string>

#include "render_fixture.h"

namespace {

using namespace render_test;

constexpr engine::Color kRed{255, 0, 0, 255};
constexpr engine::Color kBlue{0, 0, 255, 255};
constexpr engine::Color kGreen{0, 255, 0, 255};
constexpr engine::Color kWhite{255, 255, 255, 255};
constexpr engine::Color kMagenta{255, 0, 255, 255};
constexpr engine::Color kYellow{255, 255, 0, 255};
constexpr engine::Color kCyan{0, 255, 255, 255};
constexpr engine::Color kBlack{0, 0, 0, 255};

// A tiny frame with one of each kind of quad the game draws, rendered once for all probes.
class SoftwareScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        scene_ = new Scene;
        // Each test runs in a process of its own, several at once: one file each.
        path_ = new std::string(tempPath("render_probe.png"));
        std::string error;
        ASSERT_TRUE(sdl_render::saveScreenshot(scene_->list, kCanvas, scene_->assets, *path_, error)) << error;
        picture_ = new Picture;
        ASSERT_TRUE(engine::decodePng(fileBytes(*path_), picture_->decoded, error)) << error;
    }
    static void TearDownTestSuite() {
        delete picture_;
        delete path_;
        delete scene_;
    }

    struct Scene {
        engine::Texture redBlue = solidTexture(1, 100, 50, kRed, kBlue);
        engine::Texture white = solidTexture(2, 60, 60, kWhite);
        engine::Texture red = solidTexture(3, 100, 100, kRed);
        engine::Texture green = solidTexture(4, 100, 100, kGreen);
        engine::Texture magenta = solidTexture(5, 200, 200, kMagenta);
        engine::Texture yellowCyan = solidTexture(6, 40, 20, kYellow, kCyan);
        engine::AlphaMask mask;
        TableAssets assets;
        engine::DrawList list;

        Scene() {
            // Turned a quarter clockwise about its lower-left corner: the red left half ends on top.
            list.push_back(imageCommand(redBlue, {0, -1, 1, 0, 300, 600}));
            // The same turn at double size, hanging from (20, 700): red over 600..700, blue over 500..600.
            list.push_back(imageCommand(redBlue, {0, -2, 2, 0, 20, 700}));
            // Turned a quarter and mirrored: red below, blue above, over 200..250 across.
            list.push_back(imageCommand(redBlue, {0, 1, 1, 0, 200, 850}));
            // Half a turn with the float noise a node's sine of 180 degrees leaves: red ends on the right.
            list.push_back(imageCommand(redBlue, {-1, 1e-7f, -1e-7f, -1, 100, 1000}));
            // Mirrored both ways, as a negative scale does: red ends on the right, at the bottom-right.
            list.push_back(imageCommand(redBlue, {-1, 0, 0, 1, 400, 700}));
            list.push_back(imageCommand(redBlue, {1, 0, 0, -1, 600, 750}));
            engine::DrawCommand faded = imageCommand(white, translation(500, 800));
            faded.color.a = 128;
            list.push_back(faded);
            list.push_back(imageCommand(red, translation(100, 100)));
            engine::DrawCommand glow = imageCommand(green, translation(150, 100));
            glow.blend = engine::BlendMode::Additive;
            list.push_back(glow);
            // Only the right half of the texture, as a progress bar or a sprite sheet shows a part.
            engine::DrawCommand part = imageCommand(yellowCyan, translation(600, 300));
            part.source = {20, 0, 20, 20};
            part.size = {20, 20};
            list.push_back(part);
            addDot(mask, {450, 150}, 30);
            addDot(mask, {100, 400}, 20);
            engine::DrawCommand sauce = imageCommand(magenta, translation(400, 100));
            sauce.kind = engine::DrawKind::MaskedImage;
            sauce.mask = &mask;
            list.push_back(sauce);
        }
    };

    static Scene* scene_;
    static std::string* path_;
    static Picture* picture_;
};

SoftwareScreenshot::Scene* SoftwareScreenshot::scene_ = nullptr;
std::string* SoftwareScreenshot::path_ = nullptr;
Picture* SoftwareScreenshot::picture_ = nullptr;

struct Probe {
    const char* what;
    engine::Vec2 at;
    engine::Color expected;
};

const Probe kProbes[] = {
    {"rotated sprite, left half now on top", {325, 590}, kRed},
    {"rotated sprite, right half now below", {325, 510}, kBlue},
    {"beside the rotated sprite", {360, 550}, kBlack},
    {"mirrored left to right, red now on the right", {390, 720}, kRed},
    {"mirrored left to right, blue now on the left", {310, 720}, kBlue},
    {"mirrored top to bottom, red stays on the left", {610, 720}, kRed},
    {"half-transparent white", {530, 830}, {128, 128, 128, 255}},
    {"alpha-blended red", {120, 150}, kRed},
    {"additive green over red", {175, 150}, kYellow},
    {"additive green over black", {225, 150}, kGreen},
    {"texture rectangle shows only its right half", {605, 305}, kCyan},
    {"masked picture inside a dot", {450, 150}, kMagenta},
    {"masked picture outside every dot", {560, 260}, kBlack},
    {"dot outside the masked picture", {100, 400}, kBlack},
    {"empty canvas", {700, 1000}, kBlack},
};

TEST_F(SoftwareScreenshot, PixelsShowEachKindOfQuad) {
    ASSERT_EQ(picture_->decoded.width, 768);
    ASSERT_EQ(picture_->decoded.height, 1024);
    for (const Probe& probe : kProbes) {
        const engine::Color got = picture_->at(probe.at.x, probe.at.y);
        EXPECT_NEAR(got.r, probe.expected.r, 2) << probe.what;
        EXPECT_NEAR(got.g, probe.expected.g, 2) << probe.what;
        EXPECT_NEAR(got.b, probe.expected.b, 2) << probe.what;
    }
}

// The software triangle filler drew a quarter-turned quad's second triangle a pixel off its first: the
// lower half one column too wide at size 1, a column to the left at size 2, the colour change a row low.
const Probe kQuarterTurnEdges[] = {
    {"size 1, lower half ends at the left edge", {299, 525}, kBlack},
    {"size 1, lower half starts at the left edge", {300, 525}, kBlue},
    {"size 1, lower half ends at the right edge", {349, 525}, kBlue},
    {"size 1, nothing right of the lower half", {350, 525}, kBlack},
    {"size 1, last red row", {325, 550}, kRed},
    {"size 1, first blue row", {325, 549}, kBlue},
    {"size 2, nothing left of the lower half", {19, 550}, kBlack},
    {"size 2, lower half starts at the left edge", {20, 550}, kBlue},
    {"size 2, lower half ends at the right edge", {119, 550}, kBlue},
    {"size 2, nothing right of the lower half", {120, 550}, kBlack},
    {"size 2, upper half starts at the left edge", {20, 650}, kRed},
    {"size 2, upper half ends at the right edge", {119, 650}, kRed},
    {"mirrored quarter turn, red below", {225, 870}, kRed},
    {"mirrored quarter turn, blue above", {225, 930}, kBlue},
    {"mirrored quarter turn, nothing past its right edge", {250, 900}, kBlack},
    {"half turn, blue at the left edge", {0, 975}, kBlue},
    {"half turn, red at the right edge", {99, 975}, kRed},
    {"half turn, nothing past its right edge", {100, 975}, kBlack},
    {"half turn, nothing below", {75, 949}, kBlack},
};

TEST_F(SoftwareScreenshot, QuarterTurnedQuadHalvesLineUp) {
    for (const Probe& probe : kQuarterTurnEdges) {
        const engine::Color got = picture_->at(probe.at.x, probe.at.y);
        EXPECT_NEAR(got.r, probe.expected.r, 2) << probe.what;
        EXPECT_NEAR(got.b, probe.expected.b, 2) << probe.what;
    }
    // Doubled, the colour change falls between two texels at y 600: the rows either side mix mirror images.
    const engine::Color above = picture_->at(70, 600), below = picture_->at(70, 599);
    EXPECT_GT(above.r, above.b) << "size 2, the row above the colour change is mostly red";
    EXPECT_NEAR(above.r, below.b, 2) << "size 2, the colour change sits a row off y 600";
    EXPECT_NEAR(above.b, below.r, 2) << "size 2, the colour change sits a row off y 600";
}

TEST_F(SoftwareScreenshot, SameListGivesSameBytes) {
    const std::string again = tempPath("render_probe_again.png");
    std::string error;
    ASSERT_TRUE(sdl_render::saveScreenshot(scene_->list, kCanvas, scene_->assets, again, error)) << error;
    EXPECT_EQ(fileBytes(again), fileBytes(*path_));
}

TEST_F(SoftwareScreenshot, UnwritablePathIsReportedByName) {
    const std::string path = tempPath("no-such-folder/shot.png");
    std::string error;
    EXPECT_FALSE(sdl_render::saveScreenshot(scene_->list, kCanvas, scene_->assets, path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

}  // namespace
