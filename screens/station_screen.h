#pragma once
// What the three stations share: the corner buttons and their touches, the spoon's stir and its
// end, a tool's way over the bowl and out again, the celebration effect over the bowl, and finding
// the step row of a stage.

#include <engine/particles.h>

#include <algorithm>
#include <cstddef>
#include <optional>

#include "screens/controls.h"
#include "screens/guidance.h"
#include "screens/kitchen_screen.h"

namespace kitchen {

class StationScreen : public KitchenScreen {
public:
    // Built from each station's own rows (their parked places differ).
    engine::Sprite* back_button = nullptr;
    engine::Sprite* next_button = nullptr;
    engine::Sprite* next_button_low = nullptr;
    engine::Sprite* games_trailer_button = nullptr;
    engine::Sprite* more_button = nullptr;
    // The pointing hand and the wobble.
    Guide guide{*this};
    // The most recent celebration effect; earlier ones stay in the scene.
    engine::ParticleEmitter* tool_particle = nullptr;

    // What the station waits for now, read off its table.
    virtual Awaited awaited() const = 0;
    // The control under `at` that will answer later, or null.
    virtual engine::Sprite* answersLater(engine::Vec2 at) const = 0;

protected:
    // Starts watching for idle spells; the last building step of every station.
    void startGuide();
    // Every touch-began handler starts here: the hand goes, a control that answers later wobbles.
    void guideTouchBegan(engine::Vec2 at);
    // Moves and lifts count as doing something too.
    void guideTouched() { guide.touched(); }

    // The games-trailer button pulses; More slides in and rocks.
    void startCornerButtons();
    // The games-trailer and More buttons answer a touch at `at` in every state.
    void pressCornerButtons(engine::Vec2 at);

    // The spoon's tap: it starts stirring, and `stirring` (the bowl's content turning) runs 1.3 s later.
    template <class Station>
    void tapSpoon(engine::Sprite& spoon, void (Station::*stirring)(float)) {
        startStir(spoon);
        scheduleOnce(stirring, 1.3f);
    }
    // The stirring is done: a celebration, the spoon leaves to the left, Next slides in to
    // `nextAt` (a design point) and pulses.
    void endStirring(engine::Sprite& spoon, engine::Vec2 nextAt);
    // The tapped tool stops blinking and goes over the plate or bowl in 0.5 s, then tilts to
    // `tilt` in 0.2 s when it has one.
    void sendOverBowl(engine::Sprite& tool, engine::Vec2 pourAt, std::optional<float> tilt) const;
    // The tool goes up (and `side` to the right), then off the left edge; offsets are plain window points.
    static void toolExit(engine::Sprite& tool, float side, float rise);
    // How far right a tool that stood over the bowl moves as it rises.
    static constexpr float kOverBowlSide = 25.0f;
    // A new celebration effect over the bowl, on top of every sprite at z-order 0; kept in `tool_particle`.
    void addToolParticle();

private:
    // The spoon turns over the bowl and starts its stirring round.
    void startStir(engine::Sprite& spoon) const;
    // One frame of the guide; nothing is shown while the ad overlay covers the station.
    void guideTick(float dt);
    // The spoon's stirring round over the bowl, 4.3 s in all.
    engine::ActionPtr stirPath() const;
    void gamesTrailerPressed();
    void morePressed();
    static const Control<StationScreen> kCornerControls[2];
};

// A station's steps, one row each: step i waits for its tap at stage 2i and runs its timed chain at 2i + 1.

// The step waiting for its tap at `stage`, or null.
template <class Step, std::size_t N>
const Step* waitingStep(const Step (&steps)[N], int stage) {
    return stage >= 0 && stage % 2 == 0 && stage / 2 < static_cast<int>(N) ? &steps[stage / 2] : nullptr;
}

// The step whose timed chain runs at `stage`, or null.
template <class Step, std::size_t N>
const Step* runningStep(const Step (&steps)[N], int stage) {
    return stage >= 0 && stage % 2 == 1 && stage / 2 < static_cast<int>(N) ? &steps[stage / 2] : nullptr;
}

// The steps whose turn comes after `stage`, in order.
template <class Step>
struct StepRange {
    const Step* first;
    const Step* last;
    const Step* begin() const { return first; }
    const Step* end() const { return last; }
};

template <class Step, std::size_t N>
StepRange<Step> stepsAfter(const Step (&steps)[N], int stage) {
    const std::size_t from = std::min<std::size_t>(N, static_cast<std::size_t>(stage / 2 + 1));
    return {steps + from, steps + N};
}

// The tool `stage` waits for: its step's tool, the spoon once every step is done, or null while a
// step runs. `Step` rows name their tool in `tool`.
template <class Station, class Step, std::size_t N>
engine::Sprite* toolAwaited(const Station& station, const Step (&steps)[N], int stage, engine::Sprite* spoon) {
    if (stage == 2 * static_cast<int>(N)) return spoon;
    const Step* step = waitingStep(steps, stage);
    return step ? station.*step->tool : nullptr;
}

// The tool under `at` whose turn, the spoon's included, comes after `stage`; or null.
template <class Station, class Step, std::size_t N>
engine::Sprite* toolLaterUnder(const Station& station, const Step (&steps)[N], int stage, engine::Sprite* spoon,
                               engine::Vec2 at) {
    for (const Step& step : stepsAfter(steps, stage)) {
        if (hits(station.*step.tool, at)) return station.*step.tool;
    }
    return 2 * static_cast<int>(N) > stage && hits(spoon, at) ? spoon : nullptr;
}

// One image of the bowl's content while the spoon stirs: shown, then `next` runs after `after`.
template <class Station>
struct StirFrame {
    const char* image;
    void (Station::*next)(float);
    float after;
    // False: the frame comes even once the stage has moved on.
    bool onlyWhileStirring = true;
};

// Shows `frame` on `content` and schedules its callback on `station`, unless the stirring is over.
template <class Station>
void stirFrame(Station& station, const StirFrame<Station>& frame, engine::Sprite& content, bool stirring) {
    if (frame.onlyWhileStirring && !stirring) return;
    content.setImage(frame.image);
    station.scheduleOnce(frame.next, frame.after);
}

}  // namespace kitchen
