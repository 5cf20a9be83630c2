#pragma once
// The assembly station: sauce, cheese, toppings and face, oven, grated cheese, serving.

#include <memory>

#include "screens/kitchen_screen.h"

class Add_Sauce_4_play_area : public kitchen::KitchenScreen {
public:
    // A built screen, or null when building failed.
    static std::unique_ptr<Add_Sauce_4_play_area> create();
    // A scene whose only child is a new screen.
    static std::unique_ptr<engine::Scene> createScene();
    const char* kindName() const override { return "Add_Sauce_4_play_area"; }
    bool init() override;

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
};
