// Background and foreground at random moments of the full game: the trace is the one without them.
// Its clock is game time, which stands still while the game is away, so every line keeps its time;
// on the host's clock each line comes later by the time spent in the background before it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/robust/full_game.h"

namespace {

constexpr double kFps = 60.0;

std::string waitLine(long frames) {
    std::ostringstream line;
    line.precision(12);
    line << "wait " << static_cast<double>(frames) / kFps << "\n";
    return line.str();
}

// The script with pauses of up to ten seconds cut into its waits at seeded random frames.
std::string withPauses(const std::string& script, std::uint32_t seed, int& pauses) {
    std::mt19937 random(seed);
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        double seconds = 0;
        const long frames = std::sscanf(line.c_str(), "wait %lf", &seconds) == 1 ? std::lround(seconds * kFps) : 0;
        if (frames < 2 || random() % 4 != 0) {
            out += line + "\n";
            continue;
        }
        const long before = 1 + static_cast<long>(random() % static_cast<unsigned>(frames - 1));
        const long away = 1 + static_cast<long>(random() % 600);
        out += waitLine(before) + "background\n" + waitLine(away) + "foreground\n" + waitLine(frames - before);
        ++pauses;
    }
    return out;
}

std::vector<headless::TraceLine> traceOf(const std::string& script) {
    headless::HeadlessHost host(PK_ASSETS_DIR);
    robust::playFullGame(host);  // launches the game the same way for both runs
    host.clearTrace();
    EXPECT_EQ(robust::playScript(host, script), 0);
    return host.trace();
}

TEST(Lifecycle, PausesAtRandomMomentsLeaveTheGameTimeTraceAsItWas) {
    // Both runs start from the menu after one full game, so the caches and globals match.
    const std::string& script = robust::nextRoundScript();
    const std::vector<headless::TraceLine> plain = traceOf(script);
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        int pauses = 0;
        const std::vector<headless::TraceLine> paused = traceOf(withPauses(script, seed, pauses));
        ASSERT_GT(pauses, 0);
        ASSERT_EQ(paused.size(), plain.size());
        for (std::size_t n = 0; n < plain.size(); ++n) {
            EXPECT_EQ(paused[n].kind + " " + paused[n].text, plain[n].kind + " " + plain[n].text) << n;
            EXPECT_DOUBLE_EQ(paused[n].time, plain[n].time) << plain[n].kind << " " << plain[n].text;
        }
    }
}

}  // namespace
