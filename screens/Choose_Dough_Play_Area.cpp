// Dough station: the layout and the touch flow (rolling); the ingredient steps are in dough_timeline.cpp.
#include "screens/Choose_Dough_Play_Area.h"

#include "screens/Loading_Ad_Screen.h"
#include "screens/globals.h"
#include "screens/grownup_settings.h"
#include "screens/inventory.h"
#include "screens/make_a_source_play_area.h"

using engine::Sprite;
using engine::Vec2;
using Dough = Choose_Dough_Play_Area;

namespace {

// ---- Layout ----

// Everything but the background, in drawing order.
const kitchen::InventoryRow<Dough> kDoughSprites[] = {
    {&Dough::back_button, "back_button", "Back_Button.png", {6700.52f, 819.49f}},
    {&Dough::next_button, "next_button", "Next_Buttton.png", {1000, 819.49f}},
    {&Dough::next_button_low, "next_button_low", "Next_Button1.png", {1000, 95.68f}},
    {&Dough::games_trailer_button, "games_trailer_button", "Games_Trailer_02.png", {-200, 768.58f}},
    {&Dough::more_button, "more_button", "More (1).png", {-200, 546}, 0, 0.9f},
    {&Dough::plate, "plate", "Plate.png", {186.32f, 214.49f}},
    // What lands on the plate waits at scale 0 until it grows.
    {&Dough::water_pool, "water_pool", "Water_Full.png", {186.32f, 214.49f}, 0, 0.0f},
    {&Dough::flour_heap, "flour_heap", "flour_image.png", {179, 228}, 0, 0.0f},
    {&Dough::salt_heap, "salt_heap", "Salt.png", {182, 255}, 0, 0.0f},
    {&Dough::sugar_heap, "sugar_heap", "Sugar.png", {172, 194}, 0, 0.0f},
    {&Dough::oil_pool, "oil_pool", "Oil.png", {186, 274}, 0, 0.0f},
    {&Dough::dough_mix, "dough_mix", "Flour_011.png", {177.34f, 211.49f}, 0, 1.0f, false},
    {&Dough::spoon, "spoon", "Spoon.png", {50, 378}, 0, 1.0f, true, 255, {0.3f, 0.9f}, -70.0f},
    {&Dough::powder, "powder", "Powder.png", {410.96f, 252.43f}, 0, 1.0f, false},
    {&Dough::dough_stretch_1, "dough_stretch_1", "Streached_01.png", {410.96f, 252.43f}, 0, 1.0f, false},
    {&Dough::dough_stretch_2, "dough_stretch_2", "Streachedsg_02.png", {410.96f, 252.43f}, 0, 1.0f, false},
    {&Dough::dough_stretch_3, "dough_stretch_3", "Streached_03.png", {410.96f, 252.43f}, 0, 1.0f, false},
    {&Dough::dough_stretch_4, "dough_stretch_4", "Streatched_04.png", {410.96f, 252.43f}, 0, 1.0f, false},
    {&Dough::dough_stretch_5, "dough_stretch_5", "Streatched_05.png", {410.96f, 252.43f}, 0, 1.0f, false},
    {&Dough::rolling_pin, "rolling_pin", "Rolling_Pin.png", {1200, 80.71f}, 0, 0.8f, false},
    {&Dough::oil_bottle, "oil_bottle", "Olive_Oil.png", {725.44f, 370.23f}},
    {&Dough::sugar_box, "sugar_box", "Sugar_Box.png", {577.68f, 372.23f}},
    {&Dough::salt_box, "salt_box", "Salt_Box.png", {410.96f, 366.24f}},
    {&Dough::flour_box, "flour_box", "Flour_Box.png", {693.49f, 133.62f}},
    {&Dough::water_jug, "water_jug", "Water_Jug.png", {481.84f, 35}, 0, 1.0f, true, 255, {0.5f, 0.0f}},
    {&Dough::water_drop, "water_drop", "Water_drop_01.png", {202, 300}, 0, 1.0f, false},
    {&Dough::salt_drop, "salt_drop", "Salt_Drop.png", {202, 317}, 0, 1.0f, false},
    {&Dough::sugar_drop, "sugar_drop", "Sugar_01.png", {195, 270}, 0, 1.0f, false},
    {&Dough::oil_drop, "oil_drop", "Oil_01 (1).png", {194, 313}, 0, 1.0f, false},
};

// The two roll markers are never shown: only their boxes count strokes.
const kitchen::InventoryRow<Dough> kRollMarkers[] = {
    {&Dough::roll_mark_top, "roll_mark_top", "CloseNormal.png", {411.95f, 415}, 0, 1.0f, false},
    {&Dough::roll_mark_bottom, "roll_mark_bottom", "CloseNormal.png", {411.95f, 185.54f}, 0, 1.0f, false},
};

// ---- Touch flow tables ----

// One rolling step: the marker the pin must meet, and the dough image it swaps (none on the way down).
struct RollStepRow {
    // Marker whose bounding box the pin's box has to intersect before this step counts.
    Sprite* Dough::*marker;
    Sprite* Dough::*hide;
    Sprite* Dough::*show;
};

const RollStepRow kRollSteps[] = {
    {&Dough::roll_mark_top, &Dough::dough_stretch_1, &Dough::dough_stretch_2},
    {&Dough::roll_mark_bottom, nullptr, nullptr},
    {&Dough::roll_mark_top, &Dough::dough_stretch_2, &Dough::dough_stretch_3},
    {&Dough::roll_mark_bottom, nullptr, nullptr},
    {&Dough::roll_mark_top, &Dough::dough_stretch_3, &Dough::dough_stretch_4},
    {&Dough::roll_mark_bottom, nullptr, nullptr},
    {&Dough::roll_mark_top, &Dough::dough_stretch_4, &Dough::dough_stretch_5},
};
// Tried in this order on every touch, after the corner buttons; first row first, also what the station waits for.
const kitchen::Control<Dough> kControls[] = {
    {&Dough::next_button, &Dough::rolled, &Dough::leaveForSauce},
    {&Dough::next_button, &Dough::mixing, &Dough::rollingSetUp},
    {&Dough::awaitedTool, &Dough::mixing, &Dough::useTool},
    // Before the pin is taken: the tap that takes it rolls nothing.
    {&Dough::rolling_pin, &Dough::tapRolls, &Dough::rollOneStroke},
    {&Dough::rolling_pin, &Dough::pinArriving, &Dough::takePin},
};

// What the station waits for when none of its controls does: the rolling's next stroke.
const kitchen::AwaitedRow<Dough> kRollStroke[] = {
    {&Dough::rollStart, &Dough::rolling, &Dough::rollGoal},
};

constexpr int kRollStepCount = sizeof(kRollSteps) / sizeof(kRollSteps[0]);

constexpr float kRollLine = 384.0f;
constexpr float kRollTopLimit = 426.0f;
// A tapped stroke rolls at about the pace of a child's drag.
constexpr double kTappedStrokeSeconds = 0.5;

}  // namespace

std::unique_ptr<Dough> Dough::create() {
    return kitchen::createScreen<Dough>();
}

std::unique_ptr<engine::Scene> Dough::createScene() {
    return kitchen::createSceneWith<Dough>();
}

bool Dough::init() {
    if (!initScreen()) return false;
    background = addBackground("play_screen_Bg.png");
    background->setName("background");
    kitchen::buildInventory(*this, kDoughSprites);
    startCornerButtons();
    water_jug->runAction(blink());
    kitchen::buildInventory(*this, kRollMarkers);
    registerTouchHandlers<Dough>();
    startGuide();
    return true;
}

// ---- Touch flow ----

bool Dough::touchBegan(const engine::Touch& touch) {
    guideTouchBegan(touch.location);
    pressCornerButtons(touch.location);
    kitchen::pressControls(*this, kControls, touch.location);
    if (rolling() && !rolling_finger) rolling_finger = touch.id;
    return true;
}

void Dough::touchMoved(const engine::Touch& touch) {
    guideTouched();
    if (rolling() && rolling_finger == touch.id) rollingDrag(touch);
}

void Dough::touchEnded(const engine::Touch& touch) {
    guideTouched();
    logTouchLocation(touch);
    endStroke(touch);
}

void Dough::touchCancelled(const engine::Touch& touch) {
    endStroke(touch);
}

void Dough::endStroke(const engine::Touch& touch) {
    if (rolling_finger == touch.id) rolling_finger.reset();
}

void Dough::leaveForSauce() {
    roll_phase = RollPhase::Leaving;
    playEffect("save_sfx.mp3", true);
    kitchen::goTo<make_a_source_play_area>();
}

void Dough::takePin() {
    playEffect("Button_Click.mp3", true);
    roll_phase = RollPhase::Rolling;
}

void Dough::rollingSetUp() {
    playEffect("save_sfx.mp3", true);
    roll_phase = RollPhase::PinArriving;
    dough_mix->setVisible(false);
    plate->setVisible(false);
    next_button_low->setPosition(designPoint(1000, 819));
    // A Next tapped while still sliding in would slide back over the rolling: only its pulse goes on.
    next_button->stopAllActions();
    next_button->runAction(pulse());
    next_button->setPosition(designPoint(1000, 819));
    for (Sprite* shown : {powder, dough_stretch_1, rolling_pin}) shown->setVisible(true);
    rolling_pin->runAction(engine::moveTo(0.5, designPoint(421.94, 80.71)));
    Which_View = 2;
    Loading_Ad_Screen::layOver(*this);
}

kitchen::Awaited Dough::awaited() const {
    const kitchen::Awaited tap = kitchen::awaitedControl(*this, kControls);
    return tap.target ? tap : kitchen::awaitedBy(*this, kRollStroke);
}

Sprite* Dough::rollGoal() const {
    return roll_count < kRollStepCount ? this->*kRollSteps[roll_count].marker : nullptr;
}

Sprite* Dough::rollStart() const {
    return rollGoal() == roll_mark_top ? roll_mark_bottom : roll_mark_top;
}

void Dough::rollingDrag(const engine::Touch& touch) {
    // The drag takes over from a slide-in still running, wherever the pin has got to.
    rolling_pin->stopAllActions();
    const float x = position().x + kRollLine;
    rolling_pin->setPosition({x, touch.location.y});
    if (rolling_pin->position().y >= kRollTopLimit) rolling_pin->setPosition({x, kRollTopLimit * height_factor});
    countRollSteps();
}

bool Dough::tapRolls() const {
    return rolling() && kitchen::grownupSettings().easyTouch;
}

void Dough::rollOneStroke() {
    // A tap while the pin still rolls starts the next stroke from where it has got to.
    rolling_pin->stopAllActions();
    const Vec2 to = {position().x + kRollLine, rollGoal()->position().y};
    rolling_pin->runAction(engine::sequence(engine::moveTo(kTappedStrokeSeconds, to), engine::callBack([this] {
                                                if (rolling()) countRollSteps();
                                            })));
}

void Dough::countRollSteps() {
    for (int step = 0; step < kRollStepCount; ++step) {
        const RollStepRow& row = kRollSteps[step];
        if (roll_count != step || !rolling_pin->boundingBox().intersects((this->*row.marker)->boundingBox())) continue;
        roll_count = step + 1;
        if (row.hide) (this->*row.hide)->setVisible(false);
        if (row.show) (this->*row.show)->setVisible(true);
    }
    if (roll_count == kRollStepCount) rollingEnd();
}

void Dough::rollingEnd() {
    roll_phase = RollPhase::Rolled;
    const Vec2 at = rolling_pin->position();
    rolling_pin->runAction(engine::sequence(engine::delay(0.1), engine::moveTo(0.5, {at.x, at.y + 300}),
                                            engine::moveTo(0.5, {at.x - 800, at.y + 300})));
    back_button->runAction(engine::sequence(engine::moveTo(0.1, designPoint(-200, 819))));
    next_button->runAction(engine::sequence(engine::delay(1.1), engine::moveTo(0.5, designPoint(701, 819))));
    next_button->runAction(pulse());
}
