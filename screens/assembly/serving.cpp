#include "screens/assembly/serving.h"

#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Loading_Ad_Screen.h"
#include "screens/assembly/numbered.h"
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
    Sprite* Serving::*button;
    Sprite* Serving::*item;
    int Serving::*choice;
    const char* pattern;
};

const LookRow kLooks[] = {
    {&Serving::decoration_button, &Serving::table_decoration, &Serving::decoration_choice, "Decoration_0%d.png"},
    {&Serving::napkin_button, &Serving::napkin, &Serving::napkin_choice, "Napkin_0%d.png"},
    {&Serving::glass_button, &Serving::glass, &Serving::glass_choice, "Glass_Drink_0%d.png"},
    {&Serving::straw_button, &Serving::straw, &Serving::straw_choice, "Straw_0%d.png"},
};
constexpr int kLookCount = 5;

const kitchen::ControlFamily<Serving> kButtonControls = {4, &Serving::button, &Serving::buttonAnswers,
                                                         &Serving::nextLook};

// Where the serving objects slide to when the table is laid (Next comes with them).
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
    kitchen::buildInventory(screen_, *this, kTable);
}

void Serving::open() {
    serving_step = Step::Open;
    screen_.next_button->runAction(engine::moveTo(1.0, screen_.designPoint(701, 819)));
    for (const Place& place : kPlaces) {
        (this->*place.sprite)->runAction(engine::moveTo(1.0, screen_.designPoint(place.at)));
    }
    Which_View = 4;
    ad_overlay = Loading_Ad_Screen::layOver(screen_);
}

void Serving::finale() {
    serving_step = Step::Closed;
    screen_.playEffect("kids_arrive.mp3", true);
    for (Sprite* parked : {screen_.next_button, decoration_button, glass_button, napkin_button, straw_button}) {
        // A serving move-in still running would bring it back onto the table.
        parked->stopAllActions();
        parked->setPosition(screen_.designPoint(kParked));
    }
    screen_.home_button->runAction(engine::moveTo(2.0, screen_.designPoint(701, 819)));
    auto stars = engine::ParticleEmitter::create("star123.plist");
    stars->setPosition(screen_.designPoint(384, 512));
    screen_.stretch(*stars);
    stars->setName("finale_stars");
    finale_stars = screen_.addChild(std::move(stars), 500);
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
    screen_.playEffect("Change_Sound.mp3", false);
    const float mean = screen_.meanFactor();
    pressed->runAction(engine::sequence(engine::scaleTo(0.2, 0.6f * mean), engine::scaleTo(0.2, 0.7f * mean)));
    int& choice = this->*row.choice;
    choice += 1;
    if (choice > kLookCount) choice = 1;
    (this->*row.item)->setImage(numbered(row.pattern, choice));
    engine::Engine::get().log().debug("%d", choice);
}

}  // namespace assembly
