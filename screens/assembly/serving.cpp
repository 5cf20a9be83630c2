/*
 * Lays the serving table, cycles the looks of the things on it and stages the ending. build()
 * creates the sprites off to the sides, open() slides them in and lets the buttons answer, and
 * finale() ends that and parks the buttons. A touch goes from press() through the control family
 * to nextLook(), which counts in looks_ and swaps the item's image. The row number in kLooks ties
 * button, item and count together. finale() passes on the overlay pointer that open() stores, so
 * open() has to run first.
 */
#include "screens/assembly/serving.h"

#include "screens/controls.h"
#include "screens/globals.h"
#include "screens/inventory.h"

namespace assembly {

namespace {

using engine::Sprite;
using engine::Vec2;

const kitchen::InventoryRow<Serving> kTable[] = {
    {&Serving::glass, "glass", "Glass_Drink_03.png", {1200, 399.19f}, 100},
    {&Serving::napkin, "napkin", "Napkin_03.png", {1200, 145.60f}, 100},
    {&Serving::straw, "straw", "Straw_03.png", {1200, 459.09f}, 100},
    {&Serving::table_decoration, "table_decoration", "Decoration_03.png", {1200, 411.17f}, 100},
    {&Serving::decoration_button, "decoration_button", "decorative-button.png", {-200, 398.19f}, 100, 0.7f},
    {&Serving::glass_button, "glass_button", "glass-button.png", {-200, 285.37f}, 100, 0.7f},
    {&Serving::napkin_button, "napkin_button", "napkin-button.png", {-200, 170}, 100, 0.7f},
    {&Serving::straw_button, "straw_button", "Straw-button.png", {-200, 57.75f}, 100, 0.7f},
};

// The buttons in the order they are tried, each with the item it changes.
struct LookRow {
    // A member pointer, so the constant table can name fields that get their sprites later, in
    // build().
    Sprite* Serving::*button;
    Sprite* Serving::*item;
    const char* pattern;
};

const LookRow kLooks[] = {
    {&Serving::decoration_button, &Serving::table_decoration, "Decoration_0%d.png"},
    {&Serving::napkin_button, &Serving::napkin, "Napkin_0%d.png"},
    {&Serving::glass_button, &Serving::glass, "Glass_Drink_0%d.png"},
    {&Serving::straw_button, &Serving::straw, "Straw_0%d.png"},
};
constexpr int kLookCount = 5;

// The count of 4 must match the rows of kLooks and the size of looks_: both are indexed by item
// without a check.
const kitchen::ControlFamily<Serving> kButtonControls = {4, &Serving::button, &Serving::buttonAnswers,
                                                         &Serving::nextLook};

// Where the serving objects slide to when the table is laid.
struct Place {
    Sprite* Serving::*sprite;
    Vec2 at;
};

const Place kPlaces[] = {
    {&Serving::glass, {653, 324}},
    {&Serving::napkin, {623.61f, 145.60f}},
    {&Serving::straw, {683, 356}},
    {&Serving::table_decoration, {602, 358}},
    {&Serving::decoration_button, {91.48f, 398.19f}},
    {&Serving::glass_button, {91.48f, 285.37f}},
    {&Serving::napkin_button, {91.48f, 170}},
    {&Serving::straw_button, {91.48f, 57.75f}},
};

constexpr Vec2 kParked = {2000, 2000};

}  // namespace

void Serving::build() {
    kit_.build(*this, kTable);
}

void Serving::open() {
    servingStep_ = Step::Open;
    for (const Place& place : kPlaces) {
        (this->*place.sprite)->runAction(engine::moveTo(1.0, kit_.designPoint(place.at)));
    }
    Which_View = 4;
    ad_overlay = kit_.layAdOver();
}

void Serving::finale() {
    servingStep_ = Step::Closed;
    kit_.playEffect("kids_arrive.mp3", true);
    for (Sprite* parked : {decoration_button, glass_button, napkin_button, straw_button}) {
        // A serving move-in still running would bring it back onto the table.
        parked->stopAllActions();
        parked->setPosition(kit_.designPoint(kParked));
    }
    auto stars = engine::ParticleEmitter::create("star123.plist");
    stars->setPosition(kit_.designPoint(384, 512));
    kit_.stretch(*stars);
    stars->setName("finale_stars");
    // std::move gives the emitter away, so its place, scale and name are set beforehand.
    finale_stars = kit_.add(std::move(stars), 500);
    keepsake.take(ad_overlay);
}

void Serving::press(Vec2 at) {
    kitchen::pressControls(*this, kButtonControls, at);
}

Sprite* Serving::button(int item) const {
    return this->*kLooks[item].button;
}

void Serving::nextLook(int item) {
    const LookRow& row = kLooks[item];
    Sprite* pressed = this->*row.button;
    kit_.playEffect("Change_Sound.mp3", false);
    const float mean = kit_.meanFactor();
    // Ends on 0.7, the scale the button rows of kTable carry.
    pressed->runAction(engine::sequence(engine::scaleTo(0.2, 0.6f * mean), engine::scaleTo(0.2, 0.7f * mean)));
    int& choice = looks_[item];
    choice += 1;
    // Runs 1 to 5 and round again: from the initial 0 the first press shows image 01, the fifth 05
    // and the sixth 01.
    if (choice > kLookCount) choice = 1;
    (this->*row.item)->setImage(kitchen::numbered(row.pattern, choice));
    engine::Engine::get().log().debug("%d", choice);
}

}  // namespace assembly
