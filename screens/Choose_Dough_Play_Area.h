#pragma once
// The dough station: pour, stir, roll.

#include "screens/kitchen_screen.h"

#include <memory>

class Choose_Dough_Play_Area : public kitchen::KitchenScreen {
public:
    // A built screen, or null when building failed.
    static std::unique_ptr<Choose_Dough_Play_Area> create();
    // A scene whose only child is a new screen.
    static std::unique_ptr<engine::Scene> createScene();
    const char* kindName() const override { return "Choose_Dough_Play_Area"; }
    bool init() override;

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
};
