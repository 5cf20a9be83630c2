#pragma once
// The game launched on the headless host, for the start-up and front-screen tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "screens/globals.h"

namespace front_tests {

class LaunchedGame : public ::testing::Test {
protected:
    void SetUp() override {
        Which_View = 1;
        host.launch();
    }
    void TearDown() override { Which_View = 1; }

    // Replaces the running scene by a new `Screen` scene and lets it take over.
    template <class Screen>
    Screen* open() {
        host.engine().scenes().replaceScene(Screen::createScene());
        host.advanceFrames(1);
        return host.screen<Screen>();
    }

    // Advances frame by frame until `done` holds or `limitSeconds` of game time have passed.
    template <class Condition>
    bool advanceUntil(Condition done, double limitSeconds) {
        const double end = host.now() + limitSeconds;
        while (!done()) {
            if (host.now() >= end) return false;
            host.advanceFrames(1);
        }
        return true;
    }

    std::size_t count(const std::string& kind, const std::string& text) const {
        const std::vector<std::string> texts = host.traceTexts(kind);
        return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
    }

    headless::HeadlessHost host{PK_ASSETS_DIR};
};

// Position of `node` equals the design point (the factors are 1 at the game's settings).
inline void expectAt(const engine::Node* node, float x, float y) {
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->position().x, x, 0.01f) << node->name();
    EXPECT_NEAR(node->position().y, y, 0.01f) << node->name();
}

// A point just inside the lower-left corner of `node`'s box, away from controls above and right.
inline engine::Vec2 nearLowerLeft(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    return {box.minX() + 2, box.minY() + 2};
}

// A point just inside the upper-right corner of `node`'s box.
inline engine::Vec2 nearUpperRight(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    return {box.maxX() - 2, box.maxY() - 2};
}

}  // namespace front_tests
