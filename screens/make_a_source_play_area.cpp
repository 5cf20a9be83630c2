// Sauce station: the layout and the touch flow (buttons); the ingredient steps are in sauce_timeline.cpp.
#include "screens/make_a_source_play_area.h"

#include "screens/Choose_Dough_Play_Area.h"
#include "screens/Loading_Ad_Screen.h"
#include "screens/globals.h"
#include "screens/inventory.h"

using engine::Sprite;
using engine::Vec2;
using Sauce = make_a_source_play_area;
using Family = Sprite* (Sauce::*)[3];

namespace {

// ---- Layout ----

// Rows built before the More and games-trailer buttons start moving.
const kitchen::InventoryRow<Sauce> kButtons[] = {
    {&Sauce::back_button, "back_button", "Back_Button.png", {-200, 819.49f}},
    {&Sauce::next_button, "next_button", "Next_Buttton.png", {1000, 819.49f}},
    {&Sauce::next_button_low, "next_button_low", "Next_Button1.png", {1000, 95.68f}},
    {&Sauce::games_trailer_button, "games_trailer_button", "Games_Trailer_02.png", {-200000, 768.58f}},
    {&Sauce::more_button, "more_button", "More (1).png", {-200, 546}, 0, 0.9f},
};

// The bowl and the tomato, before the numbered families.
const kitchen::InventoryRow<Sauce> kBowl[] = {
    {&Sauce::bowl, "bowl", "Bowl.png", {186.32f, 214.49f}},
    {&Sauce::tomato_powder, "tomato_powder", "Tomato_Powder.png", {186.32f, 214.49f}, 0, 1.0f, true, 0},
};

const Vec2 kGarlicPoints[] = {{224.26f, 267.40f}, {205.29f, 156.58f}, {132.41f, 229.46f}};
const Vec2 kPepperPoints[] = {{210.28f, 275.39f}, {150.38f, 254.42f}, {172.35f, 177.55f}};

// The powders wait transparent, the flakes at scale 0, until their step.
const kitchen::FamilyRow<Sauce, 3> kPowders[] = {
    {&Sauce::garlic_powder, "garlic_powder", "Garlic_Powder_0%d.png", kGarlicPoints, 3, {}, 1.0f, 0},
    {&Sauce::pepper_powder, "pepper_powder", "Pepper_0%d.png", kPepperPoints, 3, {}, 1.0f, 0},
    {&Sauce::parmesan_flakes, "parmesan_flakes", "Parmesan_0%d.png", kPepperPoints, 3, {}, 0.0f},
};
const kitchen::FamilyRow<Sauce, 5> kSauceImages = {
    &Sauce::sauce, "sauce", "Sauce_0%d.png", nullptr, 0, {189.32f, 215.49f}, 1.0f, 255, false};

// What the oil and salt add waits at scale 0 until it grows.
const kitchen::InventoryRow<Sauce> kBowlContents[] = {
    {&Sauce::oil_pool, "oil_pool", "Olive_Oil_set_image.png", {186, 274}, 0, 0.0f},
    {&Sauce::salt_heap, "salt_heap", "Salt.png", {182, 255}, 0, 0.0f},
};

// The spoon, the six other tools and the drops, after the sauce images.
const kitchen::InventoryRow<Sauce> kTools[] = {
    {&Sauce::spoon, "spoon", "Spoon.png", {50, 378}, 0, 1.0f, true, 255, {0.3f, 0.9f}, -70.0f},
    {&Sauce::tomato_plate, "tomato_plate", "Tomato_Plate.png", {454, 333}},
    {&Sauce::garlic, "garlic", "Garlic.png", {680, 353}},
    // The one sprite above z-order 0: it draws over everything, the effects included.
    {&Sauce::pepper_box, "pepper_box", "Pepper_Box.png", {457, 132}, 4},
    {&Sauce::salt_box, "salt_box", "Salt_Box.png", {595, 264}},
    {&Sauce::oregano_box, "oregano_box", "Oregano_Box.png", {606, 129}},
    {&Sauce::oil_bottle, "oil_bottle", "Olive_Oil_Bottle.png", {729, 218}},
    {&Sauce::salt_drop, "salt_drop", "Salt_Drop.png", {202, 317}, 0, 1.0f, false},
    {&Sauce::oregano_drop, "oregano_drop", "Oregano_Drop_01.png", {167.36f, 249.43f}, 0, 1.0f, false},
    {&Sauce::oil_drop, "oil_drop", "Oil_01 (1).png", {194, 313}, 0, 1.0f, false},
};

// ---- Touch flow tables ----

// Tried first on every touch after the corner buttons; never what the station waits for.
const kitchen::Control<Sauce> kBack[] = {
    {&Sauce::back_button, nullptr, &Sauce::backToDough},
};

// Tried next, in this order; first row first, also what the station waits for.
const kitchen::Control<Sauce> kControls[] = {
    {&Sauce::next_button, &Sauce::nextWaits, &Sauce::leaveForAd},
    {&Sauce::awaitedTool, nullptr, &Sauce::useTool},
};

}  // namespace

std::unique_ptr<Sauce> Sauce::create() {
    return kitchen::createScreen<Sauce>();
}

std::unique_ptr<engine::Scene> Sauce::createScene() {
    return kitchen::createSceneWith<Sauce>();
}

bool Sauce::init() {
    if (!initScreen()) return false;
    background = addBackground("play_screen_Bg.png");
    background->setName("background");
    kitchen::buildInventory(*this, kButtons);
    startCornerButtons();
    kitchen::buildInventory(*this, kBowl);
    for (const auto& family : kPowders) kitchen::buildFamily(*this, *this, family);
    kitchen::buildInventory(*this, kBowlContents);
    kitchen::buildFamily(*this, *this, kSauceImages);
    kitchen::buildInventory(*this, kTools);
    tomato_plate->runAction(blink());
    registerTouchHandlers<Sauce>();
    startGuide();
    return true;
}

// ---- Touch flow ----

bool Sauce::touchBegan(const engine::Touch& touch) {
    guideTouchBegan(touch.location);
    pressCornerButtons(touch.location);
    kitchen::pressControls(*this, kBack, touch.location);
    kitchen::pressControls(*this, kControls, touch.location);
    return true;
}

void Sauce::backToDough() {
    playEffect("Button_Click.mp3", true);
    kitchen::goTo<Choose_Dough_Play_Area>();
}

void Sauce::leaveForAd() {
    Which_View = 3;
    playEffect("save_sfx.mp3", true);
    next_tapped = true;
    kitchen::goTo<Loading_Ad_Screen>();
}

void Sauce::touchMoved(const engine::Touch&) {
    guideTouched();
}

void Sauce::touchEnded(const engine::Touch& touch) {
    guideTouched();
    logTouchLocation(touch);
}

kitchen::Awaited Sauce::awaited() const {
    return kitchen::awaitedControl(*this, kControls);
}
