#pragma once
// The splash screen, first scene of the game: the bar fills, then Play and More slide in.

#include <engine/label.h>
#include <engine/progress_bar.h>
#include <engine/sprite.h>

#include <memory>

#include "screens/kitchen_screen.h"

class lodingscreen : public kitchen::KitchenScreen {
public:
    // A built screen, or null when building failed.
    static std::unique_ptr<lodingscreen> create();
    // A scene whose only child is a new screen.
    static std::unique_ptr<engine::Scene> createScene();
    const char* kindName() const override { return "lodingscreen"; }
    bool init() override;

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);

    // The girl starts blinking.
    void mom_animation(float);
    // The bar and its frame slide in once the title has settled.
    void progressbar_come();
    // Starts the 0.1 s filling ticks.
    void progressbar_fill_start();
    // One filling tick; the tick that finds the bar full brings Play and More in.
    void progress_done(float);
    // More slides in.
    void more_come(float);

    // What a touch on each control does.
    void playPressed();
    void morePressed();

    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* bar_back = nullptr;
    engine::ProgressBar* progress_bar = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Label* percent_label = nullptr;
    int percent_count = 0;
    engine::Sprite* play_button = nullptr;
    engine::Sprite* girl = nullptr;
};
