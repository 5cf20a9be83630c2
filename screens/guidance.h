#pragma once
// Guidance for a child who is stuck: after a spell of idling, a pointing hand shows the control the
// station waits for; a tap on a control that will answer later wobbles it, so no tap goes unanswered.
// What a station waits for is a table of rows; the hand and the wobble only look, never touch.

#include <engine/action.h>
#include <engine/sprite.h>

#include <cstddef>

#include "screens/controls.h"

namespace kitchen {

class KitchenScreen;

// What a station waits for now: a tap on `target`, or a drag from `target` to `strokeTo`.
struct Awaited {
    const engine::Node* target = nullptr;
    const engine::Node* strokeTo = nullptr;
    bool operator==(const Awaited& other) const { return target == other.target && strokeTo == other.strokeTo; }
    bool operator!=(const Awaited& other) const { return !(*this == other); }
};

// One row of a station's table of what it waits for, tried in order: the first row whose `when`
// holds and whose node stands on the canvas is the one the hand shows.
template <class Owner>
struct AwaitedRow {
    NodeRef<Owner> node;
    // Null: whenever the node stands on the canvas.
    bool (Owner::*when)() const;
    // Null: a tap; otherwise a stroke from the node to this one.
    engine::Sprite* (Owner::*strokeTo)() const = nullptr;
};

// True when the centre of `node`'s box lies on the canvas, where a child can reach it.
bool standsOnCanvas(const engine::Node* node);

// The first row of `rows` that applies now, or nothing.
template <class Owner, std::size_t N>
Awaited awaitedBy(const Owner& owner, const AwaitedRow<Owner> (&rows)[N]) {
    for (const AwaitedRow<Owner>& row : rows) {
        if (row.when != nullptr && !(owner.*row.when)()) continue;
        const engine::Sprite* target = nodeOf(owner, row.node);
        if (!standsOnCanvas(target)) continue;
        return {target, row.strokeTo ? (owner.*row.strokeTo)() : nullptr};
    }
    return {};
}

// The first of `controls` that answers now and stands on the canvas, as a tap; or nothing. A
// station's control table is, row for row, what it waits for.
template <class Owner, std::size_t N>
Awaited awaitedControl(const Owner& owner, const Control<Owner> (&controls)[N]) {
    for (const Control<Owner>& control : controls) {
        if (!answers(owner, control)) continue;
        const engine::Sprite* target = controlNode(owner, control);
        if (standsOnCanvas(target)) return {target};
    }
    return {};
}

// The pointing hand and the wobble of one screen.
class Guide {
public:
    // The hand draws over everything of the station, and under the ad overlay.
    static constexpr int kHandZ = 4000000;

    explicit Guide(KitchenScreen& screen) : screen_(screen) {}

    // One frame: `now` is what the station waits for (nothing while the overlay covers it). The hand
    // comes after the grown-ups' hint delay of idling, or never when it is off.
    void tick(double dt, Awaited now);
    // Any touch: the hand goes, and the idle spell starts again.
    void touched();
    // A small wobble of `control`, which will answer later; its rotation comes back as it was. With calm
    // motion it swings once, gently.
    void wobble(engine::Node& control);
    // Ends a wobble at once, before a touch can press the control that wobbles.
    void settle();

    // Null until the hand first comes.
    engine::Sprite* hint_hand = nullptr;

private:
    void showHand();
    // What the hand shows, again and again, once it points at `at`: the press of a tap, or the stroke.
    engine::ActionPtr showing(engine::Vec2 at) const;
    engine::ActionPtr calmShowing(engine::Vec2 at) const;
    void hideHand();
    void stepWobble(double dt);

    KitchenScreen& screen_;
    Awaited waitingFor_;
    double idle_ = 0.0;
    bool handShown_ = false;
    engine::Node* wobbling_ = nullptr;
    float wobbleBase_ = 0.0f;
    double wobbleTime_ = 0.0;
};

}  // namespace kitchen
