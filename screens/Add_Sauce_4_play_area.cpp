// Assembly station: the layout order, the touch order and the stage machine. Each stage's
// nodes and handlers are in its part under screens/assembly/.
#include "screens/Add_Sauce_4_play_area.h"

#include "screens/Main_Screen.h"
#include "screens/controls.h"
#include "screens/inventory.h"

using engine::Sprite;
using engine::Vec2;
using Assembly = Add_Sauce_4_play_area;

namespace {

using Row = kitchen::InventoryRow<Assembly>;

const Row kButtons[] = {
    {&Assembly::back_button, "back_button", "Back_Button.png", {-200, 819.49f}},
    {&Assembly::next_button, "next_button", "Next_Buttton.png", {701, 819.49f}, 50000},
    {&Assembly::home_button, "home_button", "Home_Button.png", {1000, 819.49f}, 50000},
    {&Assembly::games_trailer_button, "games_trailer_button", "Games_Trailer_02.png", {-2000000, 768.58f}, 50000},
    {&Assembly::more_button, "more_button", "More (1).png", {-200, 546}, 50000, 0.9f},
    {&Assembly::next_button_low, "next_button_low", "Next_Button1.png", {1000, 95.68f}, 100, 0.8f},
};

// The pizza the sauce is painted on.
const Row kPizza[] = {
    {&Assembly::bowl, "bowl", "Bowl.png", {373.02f, 266.40f}},
    {&Assembly::pizza_dough, "pizza_dough", "Pizza_Dough.png", {373.02f, 266.40f}},
};

const kitchen::Control<Assembly> kHome[] = {{&Assembly::home_button, nullptr, &Assembly::homePressed}};
const kitchen::Control<Assembly> kNext[] = {{&Assembly::next_button, nullptr, &Assembly::nextPressed}};

// What entering each stage does, indexed by stage (the sauce stage is where the screen starts).
void (Assembly::*const kStageEntries[])() = {
    nullptr,
    &Assembly::enterCheese,
    &Assembly::enterToppings,
    &Assembly::enterOven,
    &Assembly::enterGrater,
    &Assembly::enterServing,
    &Assembly::enterFinale,
};
constexpr int kStageCount = sizeof(kStageEntries) / sizeof(kStageEntries[0]);

constexpr Vec2 kParkedPixels = {2000, 2000};

}  // namespace

std::unique_ptr<Assembly> Assembly::create() {
    return kitchen::createScreen<Assembly>();
}

std::unique_ptr<engine::Scene> Assembly::createScene() {
    return kitchen::createSceneWith<Assembly>();
}

bool Assembly::init() {
    if (!initScreen()) return false;
    background = addBackground("play_screen_Bg.png");
    background->setName("background");
    // Equal z-orders draw in building order, so the parts are built in turns.
    kitchen::buildInventory(*this, kButtons);
    startCornerButtons();
    oven.build();
    kitchen::buildInventory(*this, kPizza);
    sauce.build();
    pieces.buildCheese();
    decoration.buildTabs();
    pieces.buildIcons();
    decoration.buildArrows();
    decoration.buildThumbnails();
    pieces.buildVegetables();
    grater.build();
    serving.build();
    registerTouchHandlers<Assembly>();
    startGuide();
    return true;
}

// ---- touches ----

bool Assembly::touchBegan(const engine::Touch& touch) {
    const Vec2 at = touch.location;
    guideTouchBegan(at);
    pressCornerButtons(at);
    kitchen::pressControls(*this, kHome, at);
    serving.press(at);
    grater.press(at);
    oven.press(at);
    kitchen::pressControls(*this, kNext, at);
    // Laying a piece ends the touch.
    if (decoration.press(at) || pieces.pressCheese(at)) return true;
    sauce.press(at);
    return true;
}

void Assembly::touchMoved(const engine::Touch& touch) {
    guideTouched();
    sauce.follow(touch.location);
}

void Assembly::touchEnded(const engine::Touch& touch) {
    guideTouched();
    logTouchLocation(touch);
    sauce.letGo();
}

void Assembly::touchCancelled(const engine::Touch&) {
    sauce.letGo();
}

void Assembly::homePressed() {
    playEffect("save_sfx.mp3", true);
    kitchen::goTo<Main_Screen>();
}

// ---- stage machine ----

void Assembly::nextPressed() {
    playEffect("save_sfx.mp3", false);
    const int next = static_cast<int>(stage) + 1;
    stage = static_cast<Stage>(next);
    if (next < kStageCount) (this->*kStageEntries[next])();
}

void Assembly::enterCheese() {
    sauce.close();
    next_button->setPosition(designPoint(701, 819));
    pieces.openCheese();
}

void Assembly::enterToppings() {
    decoration.open();
    pieces.closeCheese();
}

void Assembly::enterOven() {
    next_button->setPosition(kParkedPixels);
    next_button_low->setPosition(kParkedPixels);
    decoration.close();
    pieces.hideIcons();
    oven.open();
    // A second background hides the pizza while it bakes.
    background = addBackground("play_screen_Bg.png", 1000);
    background->setName("background");
}

void Assembly::enterGrater() {
    decoration.parkArrows();
    next_button->setPosition(designPoint(1000, 819));
    next_button->setZOrder(1200);
    back_button->setZOrder(1200);
    background->setVisible(false);
    oven.hide();
    grater.open();
}

void Assembly::enterServing() {
    serving.open();
}

void Assembly::enterFinale() {
    serving.finale();
}

// ---- timed chains ----

void Assembly::red_method(float) {
    oven.arm();
}

void Assembly::cheez_animation(float) {
    scheduleOnce(&Assembly::texture_change_1, 2.5f);
    grater.startShreds();
}

void Assembly::texture_change_1(float) {
    scheduleOnce(&Assembly::texture_change_2, 2.5f);
    grater.shrinkBlock("Cheese_02.png");
}

void Assembly::texture_change_2(float) {
    grater.shrinkBlock("Cheese_03.png");
    scheduleOnce(&Assembly::texture_change_3, 2.5f);
}

void Assembly::texture_change_3(float) {
    grater.shrinkBlock("Cheese_04.png");
    scheduleOnce(&Assembly::texture_change_4, 2.5f);
}

void Assembly::texture_change_4(float) {
    grater.finish();
}
