#pragma once
// The oven stage: the pizza hops into the oven, the red button arms after 2 s, and a press on
// it stops the fire and opens the door.

#include <engine/particles.h>
#include <engine/sprite.h>

#include "screens/assembly/part.h"

namespace assembly {

class Oven : public Part {
public:
    using Part::Part;

    // The oven's back, the fire, then its front and the red button, all hidden.
    void build();
    // The oven stage begins: the oven shows, the fire burns, the button pulses until armed.
    void open();
    // Called by the screen's red_method timer, 2 s after the stage begins.
    void arm() { buttonState_ = Button::Armed; }
    // The grater stage hides the oven.
    void hide();
    // A touch; true when it pressed the red button, which ends the baking.
    bool press(engine::Vec2 at);

    // The red button's control.
    bool armed() const { return ovenOn_ && buttonState_ == Button::Armed; }
    // The oven burns and its button is not armed yet.
    bool arming() const { return ovenOn_ && buttonState_ == Button::NotArmed; }
    void buttonPressed();

    // The numbers are the ones the tests and logs know.
    enum class Button { NotArmed = 0, Armed = 1, Pressed = 2 };
    Button buttonState() const { return buttonState_; }

    engine::Sprite* oven = nullptr;
    engine::Sprite* oven_pizza = nullptr;
    engine::ParticleEmitter* oven_fire = nullptr;
    engine::Sprite* oven_door_open = nullptr;
    engine::Sprite* oven_door_closed = nullptr;
    engine::Sprite* oven_button = nullptr;

private:
    bool ovenOn_ = false;
    Button buttonState_ = Button::NotArmed;
};

}  // namespace assembly
