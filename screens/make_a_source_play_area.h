#pragma once
// The sauce station: seven tools in a fixed order fill the bowl, the spoon stirs it into sauce.

#include <engine/particles.h>

#include <memory>

#include "screens/station_screen.h"

class make_a_source_play_area : public kitchen::StationScreen {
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

    // The timed chain of each tool step and of the stirring, one callback scheduling the next.
    void tool_move(float dt);
    void tool_activate(float dt);
    void animation(float dt);
    void animation_complete(float dt);
    void mixture_method(float dt);
    void mixture_method2(float dt);
    void mixture_method3(float dt);

    // Controls: when each answers, and what a touch on it does (the table is in the source).
    bool nextWaits() const { return !next_tapped; }
    // The tool the current stage waits for, or null while a step runs.
    engine::Sprite* awaitedTool() const;
    void useTool();
    void backToDough();
    void leaveForAd();

    // Guidance (the table is in the source).
    kitchen::Awaited awaited() const override;
    engine::Sprite* answersLater(engine::Vec2 at) const override;

    engine::Sprite* background = nullptr;
    engine::Sprite* bowl = nullptr;
    engine::Sprite* tomato_plate = nullptr;
    engine::Sprite* garlic = nullptr;
    engine::Sprite* pepper_box = nullptr;
    engine::Sprite* salt_box = nullptr;
    engine::Sprite* oregano_box = nullptr;
    engine::Sprite* oil_bottle = nullptr;
    engine::Sprite* spoon = nullptr;
    engine::Sprite* tomato_powder = nullptr;
    engine::Sprite* garlic_powder[3] = {};
    engine::Sprite* pepper_powder[3] = {};
    engine::Sprite* salt_heap = nullptr;
    engine::Sprite* salt_drop = nullptr;
    engine::Sprite* oregano_drop = nullptr;
    engine::Sprite* parmesan_flakes[3] = {};
    engine::Sprite* oil_drop = nullptr;
    engine::Sprite* oil_pool = nullptr;
    // Only the first is ever shown; the others keep the later images in the texture cache.
    engine::Sprite* sauce[5] = {};

    // Ingredient and stirring progress: even waits for a tap on the blinking tool, odd runs a timed step.
    int stage = 0;
    // The spoon's turn, and the stirring that follows it.
    static constexpr int kSpoonStage = 12;
    static constexpr int kStirringStage = 13;
    // Set once Next has been tapped.
    bool next_tapped = false;
};
