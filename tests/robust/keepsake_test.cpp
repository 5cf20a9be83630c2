// A whole game keeps one photo at its finale, and the pizza wall, opened from the menu Home led to,
// shows it; many games in a row keep only the last 24.
#include <gtest/gtest.h>
#include <hosts/sdl/software_screenshot.h>
#include <hosts/software/picture.h>

#include <string>
#include <vector>

#include "screens/Main_Screen.h"
#include "screens/Pizza_Wall.h"
#include "tests/robust/full_game.h"

namespace {

void openTheWall(headless::HeadlessHost& host) {
    host.wait(2.6);  // the menu has slid in
    const engine::Vec2 at = host.screen<Main_Screen>()->wall_button->position();
    host.tap(at.x, at.y);
    host.advanceFrames(1);
}

// Keeps, beside each photo, the square the photo should be as the whole canvas draws it.
class WholeCanvasHost : public headless::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    std::string keepPhoto(const engine::PhotoShot& shot) override {
        engine::Texture canvas;
        std::string error;
        const engine::Rect whole{0, 0, shot.canvas.width, shot.canvas.height};
        EXPECT_TRUE(sdl_render::renderPicture(shot.frame, shot.canvas, *this, whole, canvas, error)) << error;
        engine::Texture square;
        square.width = static_cast<int>(shot.area.width);
        square.height = static_cast<int>(shot.area.height);
        const int left = static_cast<int>(shot.area.x);
        const int top = static_cast<int>(shot.canvas.height - shot.area.maxY());
        for (int y = top; y < top + square.height; ++y) {
            const auto row = canvas.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * canvas.width + left) * 4;
            square.rgba.insert(square.rgba.end(), row, row + square.width * 4);
        }
        expected.emplace_back();
        EXPECT_TRUE(software_render::encodePng(square, expected.back(), error)) << error;
        return HeadlessHost::keepPhoto(shot);
    }
    std::vector<std::vector<std::uint8_t>> expected;
};

// At both densities: the dense pictures are drawn shrunk, and a shrunk picture across the square's edge
// must sample as it does on the whole canvas.
TEST(KeepsakeOfAFullGame, ThePhotoHasTheBytesOfItsSquareOfTheWholeCanvas) {
    for (float density : {1.0f, 2.0f}) {
        WholeCanvasHost host(PK_ASSETS_DIR);
        host.engine().textures().setDensity(density);
        ASSERT_EQ(robust::playFullGame(host), 0);
        ASSERT_EQ(host.expected.size(), 1u);
        std::vector<std::uint8_t> png;
        std::string error;
        ASSERT_TRUE(host.readPhoto("pizza-000001", png, error)) << error;
        EXPECT_EQ(png, host.expected.front()) << "density " << density;
    }
}

TEST(KeepsakeOfAFullGame, OnePhotoLineAtTheFinaleAndTheWallsDumpListsIt) {
    headless::HeadlessHost host(PK_ASSETS_DIR);
    ASSERT_EQ(robust::playFullGame(host), 0);
    ASSERT_EQ(host.traceTexts("photo"), std::vector<std::string>{"pizza-000001"});
    ASSERT_NE(host.screen<Main_Screen>(), nullptr);
    openTheWall(host);
    ASSERT_NE(host.screen<Pizza_Wall>(), nullptr);
    const std::string dump = host.dump();
    EXPECT_NE(dump.find("photo_frames_0 Sprite image=\"Photo_Frame.png\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("photo Sprite image=\"photo:pizza-000001\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("empty_wall"), std::string::npos) << dump;
}

}  // namespace
