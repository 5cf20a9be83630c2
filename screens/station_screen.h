#pragma once
// What the three stations share: the corner buttons and their touches, the spoon's stir, a
// tool's way over the bowl and out again, the celebration effect over the bowl, and finding
// the row of a stage-indexed table.

#include <engine/particles.h>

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

    // The spoon turns over the bowl and starts its stirring round.
    void startStir(engine::Sprite& spoon) const;
    // The tapped tool stops blinking and goes over the plate or bowl in 0.5 s, then tilts to
    // `tilt` in 0.2 s when it has one.
    void sendOverBowl(engine::Sprite& tool, engine::Vec2 pourAt, std::optional<float> tilt) const;
    // The tool goes up (and `side` to the right), then off the left edge; offsets are plain window points.
    static void toolExit(engine::Sprite& tool, float side, float rise);
    // A new celebration effect over the bowl, on top of every sprite at z-order 0.
    engine::ParticleEmitter* addToolParticle();

private:
    // One frame of the guide; nothing is shown while the ad overlay covers the station.
    void guideTick(float dt);
    // The spoon's stirring round over the bowl, 4.3 s in all.
    engine::ActionPtr stirPath() const;
    void gamesTrailerPressed();
    void morePressed();
    static const Control<StationScreen> kCornerControls[2];
};

// The row of `rows` whose `stage` field equals `stage`, or null.
template <class Row, std::size_t N>
const Row* rowForStage(const Row (&rows)[N], int stage) {
    for (const Row& row : rows) {
        if (row.stage == stage) return &row;
    }
    return nullptr;
}

}  // namespace kitchen
