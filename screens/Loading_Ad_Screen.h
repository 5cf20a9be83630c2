#pragma once
// The ad loading screen: a ten-second bar (one second with short waits, ad_wait.h) that requests an ad
// at 30 percent, shown as a scene between the sauce and assembly stations or laid over the dough and
// assembly stations.

#include <engine/label.h>
#include <engine/progress_bar.h>
#include <engine/sprite.h>

#include <memory>

#include "screens/ad_wait.h"
#include "screens/kitchen_screen.h"
#include "screens/wait_show.h"

class Loading_Ad_Screen : public kitchen::KitchenScreen {
public:
    // Stations lay the overlay above everything they show.
    static constexpr int kOverlayZ = 5000000;

    // A built screen, or null when building failed.
    static std::unique_ptr<Loading_Ad_Screen> create();
    // A scene whose only child is a new screen.
    static std::unique_ptr<engine::Scene> createScene();
    // Makes a new screen and adds it to `station` as the overlay; null when building failed.
    static Loading_Ad_Screen* layOver(engine::Node& station);
    // True while an overlay laid over `station` still covers it.
    static bool covers(const engine::Node& station);
    ~Loading_Ad_Screen() override;
    const char* kindName() const override { return "Loading_Ad_Screen"; }
    bool init() override;

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);

    // Starts the 0.1 s filling ticks.
    void progressbar_fill_start();
    // One filling tick: the ad request at 30 percent, the hand-over once full.
    void progress_done(float);

    engine::Sprite* background = nullptr;
    engine::Sprite* trans_image = nullptr;
    engine::Label* loading_label = nullptr;
    engine::Sprite* bar_back = nullptr;
    engine::ProgressBar* progress_bar = nullptr;
    engine::Label* percent_label = nullptr;
    int percent_count = 0;
    // The fill of each tick, fixed when the screen is built.
    int percent_step = kitchen::kPercentPerTick;
    // The chef tossing dough beside the screen (wait_show.h) until the bar is full; not one of its nodes.
    engine::Node* wait_show = nullptr;

private:
    // The bar is full: the chef's show ends.
    void endWaitShow();
    // Moves every piece far to the right of the canvas, uncovering the station beneath.
    void moveOffCanvas();
};
