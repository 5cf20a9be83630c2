#pragma once
// The dough station: pour five ingredients in turn, stir them into dough, then roll it flat.

#include <engine/particles.h>

#include <memory>
#include <optional>

#include "screens/station_screen.h"

class Choose_Dough_Play_Area : public kitchen::StationScreen {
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
    // The stroke's finger lets go of the pin, which stays where it is, as on a lift.
    void touchCancelled(const engine::Touch& touch);

    // The timed chain of each ingredient step and of the mixing, one callback scheduling the next.
    void animation(float dt);
    void animation_complete(float dt);
    void tool_activate(float dt);
    void mixture_method(float dt);
    void mixture_method2(float dt);
    void mixture_method3(float dt);
    void mixture_method4(float dt);

    // Controls: when each answers, and what a touch on it does (the table is in the source).
    bool mixing() const { return roll_phase == RollPhase::Mixing; }
    bool pinArriving() const { return roll_phase == RollPhase::PinArriving; }
    bool rolled() const { return roll_phase == RollPhase::Rolled; }
    // The tool the current stage waits for, or null while a step runs.
    engine::Sprite* awaitedTool() const;
    void useTool();
    void rollingSetUp();
    void takePin();
    void leaveForSauce();
    // Easy touch: while rolling, a tap on the pin rolls it to the marker the next step must meet.
    bool tapRolls() const;
    void rollOneStroke();

    // Guidance (the table is in the source): the rolling waits for a stroke from one marker to
    // the one the next rolling step must meet.
    bool rolling() const { return roll_phase == RollPhase::Rolling; }
    engine::Sprite* rollStart() const;
    engine::Sprite* rollGoal() const;
    kitchen::Awaited awaited() const override;
    engine::Sprite* answersLater(engine::Vec2 at) const override;

    engine::Sprite* background = nullptr;
    engine::Sprite* plate = nullptr;
    engine::Sprite* water_pool = nullptr;
    engine::Sprite* flour_heap = nullptr;
    engine::Sprite* salt_heap = nullptr;
    engine::Sprite* sugar_heap = nullptr;
    engine::Sprite* oil_pool = nullptr;
    engine::Sprite* dough_mix = nullptr;
    engine::Sprite* spoon = nullptr;
    engine::Sprite* powder = nullptr;
    engine::Sprite* dough_stretch_1 = nullptr;
    engine::Sprite* dough_stretch_2 = nullptr;
    engine::Sprite* dough_stretch_3 = nullptr;
    engine::Sprite* dough_stretch_4 = nullptr;
    engine::Sprite* dough_stretch_5 = nullptr;
    engine::Sprite* rolling_pin = nullptr;
    engine::Sprite* oil_bottle = nullptr;
    engine::Sprite* sugar_box = nullptr;
    engine::Sprite* salt_box = nullptr;
    engine::Sprite* flour_box = nullptr;
    engine::Sprite* water_jug = nullptr;
    engine::Sprite* water_drop = nullptr;
    engine::Sprite* salt_drop = nullptr;
    engine::Sprite* sugar_drop = nullptr;
    engine::Sprite* oil_drop = nullptr;
    engine::Sprite* roll_mark_top = nullptr;
    engine::Sprite* roll_mark_bottom = nullptr;

    // Ingredient and mixing progress: even waits for a tap on the blinking tool, odd runs a timed step.
    int stage = 0;
    // The spoon's turn, and the stirring that follows it.
    static constexpr int kSpoonStage = 10;
    static constexpr int kMixingStage = 11;
    // The rolling's progress; the numbers are the ones the tests and logs know.
    enum class RollPhase { Mixing = 0, PinArriving = 1, Rolling = 2, Rolled = 3, Leaving = 4 };
    RollPhase roll_phase = RollPhase::Mixing;
    // Rolling steps done; even means the next stroke must reach the top marker.
    int roll_count = 0;
    // The finger whose stroke drives the pin: the one that took it, then the first to touch down
    // while no finger holds it. Other fingers (a resting hand, a second tap) do not move it.
    std::optional<int> rolling_finger;

private:
    void rollingDrag(const engine::Touch& touch);
    // The rolling steps the pin's box passes where it stands now, and the rolling's end after the last.
    void countRollSteps();
    void rollingEnd();
    // The finger's stroke ends: the next finger to touch down drives the pin.
    void endStroke(const engine::Touch& touch);
    void mixFrame(int index);
};
