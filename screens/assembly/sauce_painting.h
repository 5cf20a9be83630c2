#pragma once
// The sauce stage: the sauce tool, picked up and dragged, paints the sauce where it passes. With easy
// touch the tool may also be tapped, then the pizza: each tap there paints a blob.

#include <engine/clipping.h>
#include <engine/sprite.h>
#include <engine/touch.h>

#include "screens/assembly/part.h"

namespace assembly {

class SaucePainting : public Part {
public:
    using Part::Part;

    // The painting region over the dough, then the blinking tool at home.
    void build();
    // A touch on the tool at home picks it up; the tool belongs to that finger until it goes.
    void press(const engine::Touch& touch);
    // While held, the tool follows its own finger and paints the way it went; other fingers do nothing.
    void follow(const engine::Touch& touch);
    // The lift or cancel of the finger that holds the tool sends it home.
    void letGo(const engine::Touch& touch);
    // A lift: with easy touch, a tap on the tool (lifted where it landed) chooses it, then letGo.
    void lift(const engine::Touch& touch);
    // Next ends the stage: the tool is hidden and parked for good.
    void close();

    // The numbers are the ones the tests and logs know.
    enum class State { AtHome = 0, Held = 1, Closed = 3 };
    State state() const { return sauceState_; }
    engine::DotCanvas* sauce_stencil = nullptr;
    engine::Sprite* sauce_layer = nullptr;
    engine::Sprite* sauce_tool = nullptr;

    // The tool's control.
    bool atHome() const { return sauceState_ == State::AtHome; }
    void pickUp(engine::Vec2 at);
    // The pizza's control, once easy touch has chosen the tool: the tool dabs a blob where it is tapped,
    // and a finger that goes on moving paints on as a drag does.
    bool dabs() const;
    void dab(engine::Vec2 at);
    // Chosen, and no dab yet: what the pointing hand shows next.
    bool awaitsFirstDab() const { return dabs() && !dabbed_; }

private:
    void paint(engine::Vec2 at);
    // Dots from the last one to `to`, close enough for an unbroken band however fast the finger went.
    void strokeTo(engine::Vec2 to);

    // The finger holding the tool, while it is held.
    int holder_ = 0;
    // Where the last dot went: the next stretch of the stroke starts there.
    engine::Vec2 lastDot_{};
    // Where the finger holding the tool came down.
    engine::Vec2 pressedAt_{};
    // A tap on the tool chose it (easy touch): taps on the pizza now dab there.
    bool chosen_ = false;
    bool dabbed_ = false;
    State sauceState_ = State::AtHome;
};

}  // namespace assembly
