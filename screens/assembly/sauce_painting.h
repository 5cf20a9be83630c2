#pragma once
// The sauce stage: the sauce tool, picked up and dragged, paints the sauce where it passes.

#include <engine/clipping.h>
#include <engine/sprite.h>

#include "screens/assembly/part.h"

namespace assembly {

class SaucePainting : public Part {
public:
    using Part::Part;

    // The painting region over the dough, then the blinking tool at home.
    void build();
    // A touch on the tool at home picks it up.
    void press(engine::Vec2 at);
    // While held, the tool follows the finger and paints under it.
    void follow(engine::Vec2 at);
    // A lift or a cancel sends a held tool home.
    void letGo();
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

private:
    void paint(engine::Vec2 at);

    State sauceState_ = State::AtHome;
};

}  // namespace assembly
