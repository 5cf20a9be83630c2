/*
 * Runs the baking with one button state and sprites that are made once, then shown or hidden.
 * build() must come first, since open(), hide() and the press use the sprites it fills in. A touch
 * counts only after both open() and arm(); press() then reaches buttonPressed() through the
 * control table, which puts out the fire and reports the deed.
 */
#include "screens/assembly/oven.h"

#include "screens/controls.h"
#include "screens/inventory.h"

namespace assembly {

namespace {

using Row = kitchen::InventoryRow<Oven>;

const Row kBack[] = {
    {&Oven::oven, "oven", "Oven.png", {402.97f, 535.96f}, 1010, 1.0f, false},
    {&Oven::oven_pizza, "oven_pizza", "Plate_Mix-.png", {407.96f, 503.01f}, 1010, 1.0f, false},
};

// Over the fire.
const Row kFront[] = {
    {&Oven::oven_door_open, "oven_door_open", "Oven_Open.png", {391.99f, 286.37f}, 1010, 1.0f, false},
    {&Oven::oven_door_closed, "oven_door_closed", "Oven_Close.png", {404.97f, 513.00f}, 1010, 1.0f, false},
    {&Oven::oven_button, "oven_button", "Red_Button.png", {640.58f, 409.17f}, 1010, 1.0f, false},
};

const kitchen::Control<Oven> kControls[] = {
    {&Oven::oven_button, &Oven::armed, &Oven::buttonPressed},
};

}  // namespace

void Oven::build() {
    // Back, fire and front share layer 1010, so the order of these calls is what puts the flames
    // between them.
    kit_.build(*this, kBack);
    auto fire = engine::ParticleEmitter::create("pizz_oven_parti_new.plist");
    fire->setPosition(kit_.designPoint(402.97, 454.10));
    kit_.stretch(*fire);
    fire->setVisible(false);
    fire->setName("oven_fire");
    oven_fire = kit_.add(std::move(fire), 1010);
    kit_.build(*this, kFront);
}

void Oven::open() {
    ovenOn_ = true;
    oven_fire->setVisible(true);
    for (engine::Sprite* shown : {oven, oven_pizza, oven_door_open, oven_door_closed, oven_button}) {
        shown->setVisible(true);
    }
    // The pizza hops in place, the red button pulses until it arms.
    oven_pizza->runAction(engine::sequence(engine::jumpTo(1.0, kit_.designPoint(407.96, 503.01), 10, 4)));
    // scaleTo takes a final size, so both ends carry the screen's factor: at 0.5 the button swings
    // between 0.75 and 0.5.
    const float mean = kit_.meanFactor();
    oven_button->runAction(
        engine::repeatForever(engine::sequence(engine::scaleTo(0.3, 1.5f * mean), engine::scaleTo(0.3, mean))));
}

void Oven::hide() {
    for (engine::Sprite* hidden : {oven, oven_pizza, oven_door_open, oven_door_closed, oven_button}) {
        hidden->setVisible(false);
    }
}

bool Oven::press(engine::Vec2 at) {
    // The change of state tells a press on the button from a touch elsewhere; once it is Pressed,
    // armed() is false and later touches return false.
    const Button before = buttonState_;
    kitchen::pressControls(*this, kControls, at);
    return buttonState_ != before;
}

void Oven::buttonPressed() {
    kit_.playEffect("Button_Click.mp3", false);
    buttonState_ = Button::Pressed;
    oven_fire->setVisible(false);
    oven_button->runAction(engine::sequence(engine::scaleTo(0.1, kit_.meanFactor())));
    oven_door_closed->setVisible(false);
    oven_door_open->setVisible(true);
    oven_button->setVisible(false);
    kit_.tell({Deed::Baked});
}

}  // namespace assembly
