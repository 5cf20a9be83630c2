// The dense-screen pictures change only texels: the full game played with them gives the trace of the
// plain set, dumps included, so every node keeps its size, box and touch area on the canvas.
#include <gtest/gtest.h>

#include <vector>

#include "tests/robust/full_game.h"

namespace {

std::vector<headless::TraceLine> fullGameAt(float density) {
    headless::HeadlessHost host(PK_ASSETS_DIR);
    host.engine().textures().setDensity(density);
    EXPECT_EQ(robust::playFullGame(host), 0);
    EXPECT_EQ(host.engine().textures().get("Play_Button.png")->density, density) << "the set the game drew";
    EXPECT_TRUE(host.traceTexts("error").empty());
    return host.trace();
}

TEST(DenseScreen, FullGameTraceIsThePlainOne) {
    const std::vector<headless::TraceLine> plain = fullGameAt(1.0f);
    const std::vector<headless::TraceLine> dense = fullGameAt(2.0f);
    ASSERT_EQ(plain.size(), dense.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE("trace line " + std::to_string(i));
        EXPECT_EQ(plain[i].time, dense[i].time);
        EXPECT_EQ(plain[i].kind, dense[i].kind);
        EXPECT_EQ(plain[i].text, dense[i].text);
    }
}

}  // namespace
