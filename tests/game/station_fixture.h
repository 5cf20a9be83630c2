#pragma once
// Runs one station on the headless host, with helpers to touch its nodes by their boxes.

#include <engine/sprite.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hosts/headless/headless_host.h"

template <class Screen>
class StationTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.launch();
        configure();
        host.engine().scenes().replaceScene(Screen::createScene());
        host.advanceFrames(1);
        ASSERT_NE(screen(), nullptr);
        host.clearTrace();
    }

    // Runs after launch, before the station's scene is made.
    virtual void configure() {}
    Screen* screen() { return host.screen<Screen>(); }

    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->boundingBox();
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void tapOn(const engine::Node* node) {
        const engine::Vec2 at = centreOf(node);
        host.tap(at.x, at.y);
    }
    // True while the node's box lies at least partly on the canvas.
    static bool onCanvas(const engine::Node* node) { return node->boundingBox().intersects({0, 0, 768, 1024}); }
    int count(const std::string& kind, const std::string& text) const {
        const auto texts = host.traceTexts(kind);
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    // Waits frame by frame until `done` holds; returns the game time it took, or -1.
    template <class Done>
    double waitUntil(Done done, double limitSeconds = 60.0) {
        const double start = host.now();
        while (!done()) {
            if (host.now() - start > limitSeconds) return -1.0;
            host.advanceFrames(1);
        }
        return host.now() - start;
    }

    // Taps the tool whose turn it is and returns the time until the next tool may be tapped.
    double promptStep(engine::Sprite* tool) {
        const int before = screen()->stage;
        tapOn(tool);
        EXPECT_EQ(screen()->stage, before + 1) << tool->name();
        return waitUntil([&] { return screen()->stage == before + 2; });
    }

    headless::HeadlessHost host{PK_ASSETS_DIR};
};
