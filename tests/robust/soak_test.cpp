// Many full games in one process: after each return to the main menu the game holds what it held
// after the first one. PK_SOAK_GAMES sets the number of games (200 for the long run).
#include <engine/photo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "screens/Main_Screen.h"
#include "tests/robust/full_game.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// What the running game holds.
struct Holdings {
    std::size_t nodes = 0, actions = 0, timers = 0, textures = 0, listeners = 0;
    long residentKb = 0;
};

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

Holdings holdingsOf(engine::Engine& engine) {
    return {engine.liveNodeCount(),    engine.actions().count(),         engine.scheduler().timerCount(),
            engine.textures().count(), engine.touches().listenerCount(), residentKb()};
}

int gamesToPlay() {
    const char* games = std::getenv("PK_SOAK_GAMES");
    return games ? std::max(2, std::atoi(games)) : 40;
}

TEST(Soak, EveryReturnToTheMenuHoldsWhatTheFirstDid) {
    headless::HeadlessHost host(PK_ASSETS_DIR);
    ASSERT_EQ(robust::playFullGame(host), 0);
    ASSERT_NE(host.screen<Main_Screen>(), nullptr);
    const Holdings first = holdingsOf(host.engine());
    const int games = gamesToPlay();
    long baseKb = first.residentKb, highestKb = first.residentKb;
    for (int game = 2; game <= games; ++game) {
        host.clearTrace();
        ASSERT_EQ(robust::playScript(host, robust::nextRoundScript()), 0);
        ASSERT_NE(host.screen<Main_Screen>(), nullptr) << "game " << game;
        ASSERT_TRUE(host.traceTexts("error").empty()) << host.traceTexts("error")[0];
        const Holdings now = holdingsOf(host.engine());
        EXPECT_EQ(now.nodes, first.nodes) << "game " << game;
        EXPECT_EQ(now.actions, first.actions) << "game " << game;
        EXPECT_EQ(now.timers, first.timers) << "game " << game;
        // The pictures of the first game, and one photo a game more until the host keeps its last 24.
        EXPECT_EQ(now.textures, first.textures + static_cast<std::size_t>(std::min(game, engine::kPhotosKept) - 1))
            << "game " << game;
        EXPECT_EQ(now.listeners, first.listeners) << "game " << game;
        // One photo a game, the last 24 kept.
        EXPECT_EQ(host.photoNames().size(), static_cast<std::size_t>(std::min(game, engine::kPhotosKept)))
            << "game " << game;
        highestKb = std::max(highestKb, now.residentKb);
        // The host's photos grow until it keeps its last 24; memory is held to what it was then.
        if (game == engine::kPhotosKept) baseKb = highestKb = now.residentKb;
    }
    // The allocator may keep a little; a leak of even one screen a game would pass this quickly. Under
    // AddressSanitizer freed memory waits in quarantine, and its leak check at exit does this job.
    if (!kAddressSanitizer) {
        EXPECT_LT(highestKb - baseKb, 2048) << "resident memory after game 1: " << first.residentKb << " kB, "
                                            << "when the photos were full: " << baseKb << " kB";
    }
    std::printf(
        "soak: %d games; at the menu %zu nodes, %zu actions, %zu timers, %zu textures, %zu listeners; "
        "resident %ld kB after game 1, at most %ld kB after\n",
        games, first.nodes, first.actions, first.timers, first.textures, first.listeners, first.residentKb, highestKb);
}

}  // namespace
