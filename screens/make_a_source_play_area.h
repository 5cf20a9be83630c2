#pragma once
// The sauce station: seven tools in a fixed order, then stirring.

#include "screens/kitchen_screen.h"

#include <memory>

class make_a_source_play_area : public kitchen::KitchenScreen {
public:
    // A built screen, or null when building failed.
    static std::unique_ptr<make_a_source_play_area> create();
    // A scene whose only child is a new screen.
    static std::unique_ptr<engine::Scene> createScene();
    const char* kindName() const override { return "make_a_source_play_area"; }
    bool init() override;

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
};
