// A whole game keeps one photo at its finale, and the pizza wall, opened from the menu Home led to,
// shows it; many games in a row keep only the last 24.
#include <gtest/gtest.h>

#include <string>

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
