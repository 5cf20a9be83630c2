// A phone app may destroy the game's engine and make a new one while its process lives on (an Android
// activity re-created, an iOS scene discarded). The new game must play as one in a fresh process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/globals.h"
#include "tests/robust/full_game.h"

namespace {

// The trace as its lines read, so a difference shows as text.
std::vector<std::string> linesOf(const std::vector<headless::TraceLine>& trace) {
    std::vector<std::string> lines;
    for (const headless::TraceLine& line : trace) {
        lines.push_back(std::to_string(line.time) + " " + line.kind + " " + line.text);
    }
    return lines;
}

TEST(Recreation, GameMadeAgainInTheSameProcessPlaysAsAFreshOne) {
    std::vector<std::string> fresh;
    {
        headless::HeadlessHost host(PK_ASSETS_DIR);
        ASSERT_EQ(robust::playFullGame(host), 0);
        fresh = linesOf(host.trace());
    }
    // Torn down at the assembly station, with cheddar laid: the shared integers hold the values of that
    // visit, and the process keeps them.
    const std::string& script = robust::fullGameScript();
    {
        headless::HeadlessHost torn(PK_ASSETS_DIR);
        torn.launch();
        ASSERT_EQ(robust::playScript(torn, script.substr(0, script.find("# Vegetables"))), 0);
        ASSERT_EQ(Which_View, 3);
        ASSERT_NE(pass_value, 0);
    }
    headless::HeadlessHost again(PK_ASSETS_DIR);
    again.launch();
    ASSERT_EQ(robust::playScript(again, script), 0);
    EXPECT_EQ(linesOf(again.trace()), fresh);
}

}  // namespace
