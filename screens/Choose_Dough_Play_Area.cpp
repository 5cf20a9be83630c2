// Dough station. Sections: layout, touch flow (tool taps, rolling), timed chain (pour, exit, mixing).
#include "screens/Choose_Dough_Play_Area.h"

#include <string>
#include <vector>

#include "screens/Loading_Ad_Screen.h"
#include "screens/globals.h"
#include "screens/inventory.h"
#include "screens/make_a_source_play_area.h"

using engine::Sprite;
using engine::Vec2;
using Dough = Choose_Dough_Play_Area;
using Callback = void (Dough::*)(float);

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

// The tap that sends the tool of the current (even) stage over the plate.
struct ToolTapRow {
    // Even stage at which this tool can be tapped; the accepted tap moves the screen on to the odd
    // stage that follows.
    int stage;
    Sprite* Dough::*tool;
    // Design point, turned into a layer position by designPoint() when the tool is sent off.
    Vec2 pourAt;
    // When false, tilt is ignored and the tool only travels, as the flour box does.
    bool tilts;
    float tilt;
};

const ToolTapRow kToolTaps[] = {
    {0, &Dough::water_jug, {387, 252}, true, -35},  {2, &Dough::flour_box, {230, 328}, false, 0},
    {4, &Dough::salt_box, {269, 360}, true, -65},   {6, &Dough::sugar_box, {280, 303}, true, -30},
    {8, &Dough::oil_bottle, {265, 342}, true, -45},
};

// One rolling step: the marker the pin must meet, and the dough image it swaps (none on the way down).
struct RollStepRow {
    // Marker whose bounding box the pin's box has to intersect before this step counts.
    Sprite* Dough::*marker;
    Sprite* Dough::*hide;
    Sprite* Dough::*show;
};

// The order is the stroke order: roll_count indexes this table, so seven steps make four upward
// and three downward strokes. Each upward stroke swaps one dough image, taking the dough from
// dough_stretch_1 to dough_stretch_5.
const RollStepRow kRollSteps[] = {
    {&Dough::roll_mark_top, &Dough::dough_stretch_1, &Dough::dough_stretch_2},
    {&Dough::roll_mark_bottom, nullptr, nullptr},
    {&Dough::roll_mark_top, &Dough::dough_stretch_2, &Dough::dough_stretch_3},
    {&Dough::roll_mark_bottom, nullptr, nullptr},
    {&Dough::roll_mark_top, &Dough::dough_stretch_3, &Dough::dough_stretch_4},
    {&Dough::roll_mark_bottom, nullptr, nullptr},
    {&Dough::roll_mark_top, &Dough::dough_stretch_4, &Dough::dough_stretch_5},
};
constexpr int kRollStepCount = sizeof(kRollSteps) / sizeof(kRollSteps[0]);

// Fixed x of the pin during rolling, added to the layer's own x, so a drag moves the pin
// vertically only.
constexpr float kRollLine = 384.0f;
constexpr float kRollTopLimit = 426.0f;

// ---- Timed chain tables ----

// The pour of one ingredient (odd stages 1 to 9).
struct PourRow {
    // Odd stage set by the tap in toolTap(); animation() looks the row up by it.
    int stage;
    Sprite* Dough::*drop;  // shown while pouring; null for the flour box, which animates itself
    // Sprite that plays the frames: the drop itself, or the flour box where there is no drop.
    Sprite* Dough::*animated;
    std::vector<std::string> frames;
    double secondsPerFrame;
    int repeats;
    Sprite* Dough::*grows;
    // Equal to completeAfter in every row, so the heap or pool reaches full size just as the pour
    // is closed.
    double growSeconds;
    float completeAfter;
};

// The frame loops are longer than the pours: water has 2 frames x 0.1 s x 30 = 6 s but completes
// after 3 s, flour 3 x 0.3 s x 20 = 18 s but completes after 6 s. The pour's end therefore comes
// from completeAfter, not from the frames running out. Salt lists one image twice, so its drop
// looks still.
const PourRow kPours[] = {
    {1,
     &Dough::water_drop,
     &Dough::water_drop,
     {"Water_drop_01.png", "Water_drop_02.png"},
     0.1,
     30,
     &Dough::water_pool,
     3.0,
     3.0f},
    {3,
     nullptr,
     &Dough::flour_box,
     {"Flour_ani_01.png", "Flour_ani_02.png", "Flour_ani_03.png"},
     0.3,
     20,
     &Dough::flour_heap,
     6.0,
     6.0f},
    {5,
     &Dough::salt_drop,
     &Dough::salt_drop,
     {"Salt_Drop.png", "Salt_Drop.png"},
     0.1,
     30,
     &Dough::salt_heap,
     3.0,
     3.0f},
    {7,
     &Dough::sugar_drop,
     &Dough::sugar_drop,
     {"Sugar_01.png", "Sugar_02.png"},
     0.1,
     30,
     &Dough::sugar_heap,
     3.0,
     3.0f},
    {9, &Dough::oil_drop, &Dough::oil_drop, {"Oil_01 (1).png", "Oil_02 (1).png"}, 0.1, 30, &Dough::oil_pool, 3.0, 3.0f},
};

// The end of a pour: the used tool snaps upright and leaves.
struct PourEndRow {
    int stage;
    Sprite* Dough::*hide;
    Sprite* Dough::*tool;
    // Needed for the flour box, whose own frame loop is still running at this point and would go
    // on replacing the image set by the row.
    bool stopTool;
    const char* image;  // null keeps the tool's image
    float rotation;
    // Passed to toolExit() as the last argument, with the tool to move.
    float rise;
};

const PourEndRow kPourEnds[] = {
    {1, &Dough::water_drop, &Dough::water_jug, false, nullptr, 0, 300},
    {3, nullptr, &Dough::flour_box, true, "Flour_ani_01.png", 35, 350},
    {5, &Dough::salt_drop, &Dough::salt_box, true, nullptr, 0, 300},
    {7, &Dough::sugar_drop, &Dough::sugar_box, true, nullptr, 0, 350},
    {9, &Dough::oil_drop, &Dough::oil_bottle, true, nullptr, 0, 310},
};

// The step end: which tool blinks next (null: the mixing is done).
struct StepEndRow {
    // Odd stage being closed; tool_activate() stores this value plus one, which opens the next
    // tap.
    int stage;
    Sprite* Dough::*blinksNext;
};

const StepEndRow kStepEnds[] = {
    {1, &Dough::flour_box},  {3, &Dough::salt_box}, {5, &Dough::sugar_box},
    {7, &Dough::oil_bottle}, {9, &Dough::spoon},    {11, nullptr},
};

// The dough image chain while stirring: each callback swaps the image and schedules the next.
struct DoughChainRow {
    // Image put on dough_mix when the row is reached.
    const char* image;
    Callback next;
    float after;
};

// Row 0 is shown by animation_complete(), rows 1 to 4 by the mixture methods in turn. The waits
// add up to 0.5 + 1.0 + 0.5 + 0.5 + 0.2 = 2.7 s from the first image to tool_activate(), which
// ends the mixing.
const DoughChainRow kDoughChain[] = {
    {"Flour_012.png", &Dough::mixture_method, 0.5f},  {"Flour_013.png", &Dough::mixture_method2, 1.0f},
    {"Flour_014.png", &Dough::mixture_method3, 0.5f}, {"Flour_015.png", &Dough::mixture_method4, 0.5f},
    {"Flour_016.png", &Dough::tool_activate, 0.2f},
};

// Odd like the pour stages, but absent from kPours and kPourEnds: animation() and
// animation_complete() branch on it before they search those tables.
constexpr int kMixingStage = 11;

}  // namespace

std::unique_ptr<Dough> Dough::create() {
    return kitchen::createScreen<Dough>();
}

std::unique_ptr<engine::Scene> Dough::createScene() {
    return kitchen::createSceneWith<Dough>();
}

// The background goes in before the sprite table, whose rows are in drawing order. The jug starts
// blinking here because stage 0 has no earlier step to start it; later tools get their blink from
// tool_activate().
bool Dough::init() {
    if (!initScreen()) return false;
    background = addBackground("play_screen_Bg.png");
    background->setName("background");
    kitchen::buildInventory(*this, kDoughSprites);
    games_trailer_button->runAction(pulse());
    // Two actions run side by side: the button slides in from x -200 after 0.7 s while it rocks.
    more_button->runAction(engine::sequence(engine::delay(0.7), engine::moveTo(0.3, designPoint(58, 546))));
    more_button->runAction(rock());
    water_jug->runAction(blink());
    kitchen::buildInventory(*this, kRollMarkers);
    registerTouchHandlers<Dough>();
    return true;
}

// ---- Touch flow ----

bool Dough::touchBegan(const engine::Touch& touch) {
    // roll_phase decides what a touch may do: 0 adding and mixing, 1 waiting for the pin to be
    // touched, 2 the pin follows the finger, 3 rolled and waiting for Next, 4 leaving.
    const Vec2 location = touch.location;
    if (hits(games_trailer_button, location)) playEffect("save_sfx.mp3", true);
    if (hits(more_button, location)) {
        playEffect("save_sfx.mp3", true);
        openURL(kitchen::kMoreGamesKeyword);
    }
    // Moving to phase 4 first keeps a second tap from starting the screen change again.
    if (roll_phase == 3 && hits(next_button, location)) {
        roll_phase = 4;
        playEffect("save_sfx.mp3", true);
        kitchen::goTo<make_a_source_play_area>();
    }
    // No stage is tested here: Next waits at x 1000 until endOfMixing() slides it to 701, and that
    // position is what holds rolling back. Once rollingSetUp() has set phase 1, the toolTap() call
    // below is skipped for the same touch.
    if (roll_phase == 0 && hits(next_button, location)) rollingSetUp();
    if (roll_phase == 0) toolTap(location);
    if (roll_phase == 1 && hits(rolling_pin, location)) {
        playEffect("Button_Click.mp3", true);
        roll_phase = 2;
        // From now on the finger owns the pin, even one tapped before its slide-in ended.
        rolling_pin->stopAllActions();
    }
    return true;
}

// Phase 2 outlasts the touch that began it, since lifting the finger doesn't reset it. A later
// drag started anywhere on the screen moves the pin too.
void Dough::touchMoved(const engine::Touch& touch) {
    if (roll_phase == 2) rollingDrag(touch);
}

void Dough::touchEnded(const engine::Touch& touch) {
    logTouchLocation(touch);
}

void Dough::rollingSetUp() {
    playEffect("save_sfx.mp3", true);
    roll_phase = 1;
    dough_mix->setVisible(false);
    plate->setVisible(false);
    next_button_low->setPosition(designPoint(1000, 819));
    // A Next tapped while still sliding in would slide back over the rolling: only its pulse goes on.
    next_button->stopAllActions();
    next_button->runAction(pulse());
    // Puts the button back at its waiting place, from which rollingEnd() slides it in again.
    next_button->setPosition(designPoint(1000, 819));
    for (Sprite* shown : {powder, dough_stretch_1, rolling_pin}) shown->setVisible(true);
    rolling_pin->runAction(engine::moveTo(0.5, designPoint(421.94, 80.71)));
    Which_View = 2;
    Loading_Ad_Screen::layOver(*this);
}

// Accepts a tap only on the tool of the current stage. The stage turns odd at once, so further
// taps match no row until tool_activate() makes it even again. For water: tap at stage 0, 0.7 s to
// get there, 3.0 s of pouring, 1.7 s to leave, then stage 2 after 5.4 s.
void Dough::toolTap(Vec2 location) {
    if (stage == 10) {
        if (!hits(spoon, location)) return;
        stage = 11;
        playEffect("Button_Click.mp3", true);
        spoon->setRotation(-160);
        spoon->stopAllActions();
        spoon->setOpacity(255);
        spoon->runAction(stirPath());
        // Lets the spoon stir for 1.3 s before the separate ingredients give way to the mixed
        // dough.
        scheduleOnce(&Dough::animation, 1.3f);
        return;
    }
    const ToolTapRow* row = kitchen::rowForStage(kToolTaps, stage);
    if (!row || !hits(this->*row->tool, location)) return;
    Sprite* tool = this->*row->tool;
    playEffect("Button_Click.mp3", true);
    stage = row->stage + 1;
    // Ends the blink; the opacity is then restored in case the blink stopped while the tool was
    // faded.
    tool->stopAllActions();
    tool->setOpacity(255);
    if (row->tilts) {
        tool->runAction(
            engine::sequence(engine::moveTo(0.5, designPoint(row->pourAt)), engine::rotateTo(0.2, row->tilt)));
    } else {
        tool->runAction(engine::sequence(engine::moveTo(0.5, designPoint(row->pourAt))));
    }
    // Matches the 0.5 s move plus the 0.2 s tilt, so nothing pours before the tool is in place.
    // Changing either duration means changing this delay.
    scheduleOnce(&Dough::animation, 0.7f);
}

void Dough::rollingDrag(const engine::Touch& touch) {
    const float x = position().x + kRollLine;
    rolling_pin->setPosition({x, touch.location.y});
    if (rolling_pin->position().y >= kRollTopLimit) rolling_pin->setPosition({x, kRollTopLimit * height_factor});
    // Steps count only in table order: touching the bottom marker while roll_count is 0 does
    // nothing. As roll_count rises inside the loop, one move can pass several steps if the pin's
    // box meets both markers.
    for (int step = 0; step < kRollStepCount; ++step) {
        const RollStepRow& row = kRollSteps[step];
        if (roll_count != step || !rolling_pin->boundingBox().intersects((this->*row.marker)->boundingBox())) continue;
        roll_count = step + 1;
        if (row.hide) (this->*row.hide)->setVisible(false);
        if (row.show) (this->*row.show)->setVisible(true);
    }
    if (roll_count == kRollStepCount) rollingEnd();
}

// Runs once, because leaving phase 2 stops touchMoved() from calling rollingDrag().
void Dough::rollingEnd() {
    roll_phase = 3;
    const Vec2 at = rolling_pin->position();
    rolling_pin->runAction(engine::sequence(engine::delay(0.1), engine::moveTo(0.5, {at.x, at.y + 300}),
                                            engine::moveTo(0.5, {at.x - 800, at.y + 300})));
    back_button->runAction(engine::sequence(engine::moveTo(0.1, designPoint(-200, 819))));
    // The 1.1 s wait covers the pin's exit: 0.1 s pause, 0.5 s up, 0.5 s to the left.
    next_button->runAction(engine::sequence(engine::delay(1.1), engine::moveTo(0.5, designPoint(701, 819))));
    next_button->runAction(pulse());
}

// ---- Timed chain ----

void Dough::animation(float) {
    // Mixing has no pour: the mixed dough replaces all five ingredients in one go, and the image
    // chain starts 0.5 s later.
    if (stage == kMixingStage) {
        dough_mix->setVisible(true);
        for (Sprite* content : {oil_pool, water_pool, flour_heap, salt_heap, sugar_heap}) content->setVisible(false);
        scheduleOnce(&Dough::animation_complete, 0.5f);
        return;
    }
    const PourRow* row = kitchen::rowForStage(kPours, stage);
    if (!row) return;
    if (row->drop) (this->*row->drop)->setVisible(true);
    (this->*row->animated)
        ->runAction(engine::repeat(engine::frameAnimation(row->frames, row->secondsPerFrame), row->repeats));
    (this->*row->grows)->runAction(engine::scaleTo(row->growSeconds, meanFactor()));
    // The callback finds its row through stage again, so stage must not change while a pour is
    // running.
    scheduleOnce(&Dough::animation_complete, row->completeAfter);
}

void Dough::animation_complete(float) {
    if (stage == kMixingStage) {
        doughChainStep(0);
        return;
    }
    const PourEndRow* row = kitchen::rowForStage(kPourEnds, stage);
    if (!row) return;
    Sprite* tool = this->*row->tool;
    if (row->hide) (this->*row->hide)->setVisible(false);
    // Has to come before setImage() and toolExit(): later it would also stop the exit movement.
    if (row->stopTool) tool->stopAllActions();
    if (row->image) tool->setImage(row->image);
    tool->setRotation(row->rotation);
    toolExit(*tool, 25, row->rise);
    // The next tool stays locked for these 1.7 s, while the used one leaves.
    scheduleOnce(&Dough::tool_activate, 1.7f);
}

// The scheduler passes only the elapsed time, so each link of the chain has its own callback that
// fixes the row index.
void Dough::mixture_method(float) {
    doughChainStep(1);
}
void Dough::mixture_method2(float) {
    doughChainStep(2);
}
void Dough::mixture_method3(float) {
    doughChainStep(3);
}
void Dough::mixture_method4(float) {
    doughChainStep(4);
}

void Dough::doughChainStep(int index) {
    if (stage != kMixingStage) return;
    const DoughChainRow& row = kDoughChain[index];
    dough_mix->setImage(row.image);
    scheduleOnce(row.next, row.after);
}

// Closes both pours and mixing. After mixing the stage becomes 12, which has no row in any table,
// so no tool reacts any more.
void Dough::tool_activate(float) {
    const StepEndRow* row = kitchen::rowForStage(kStepEnds, stage);
    if (!row) return;
    stage = row->stage + 1;
    tool_particle = addToolParticle();
    if (row->blinksNext) {
        (this->*row->blinksNext)->runAction(blink());
    } else {
        endOfMixing();
    }
}

// Next sets off after 0.7 s, when the spoon's 0.2 s pause and 0.5 s move are over.
void Dough::endOfMixing() {
    const Vec2 at = spoon->position();
    spoon->runAction(engine::sequence(engine::delay(0.2), engine::moveTo(0.5, {at.x - 800, at.y})));
    next_button->runAction(engine::sequence(engine::delay(0.7), engine::moveTo(0.5, designPoint(701, 819.49))));
    next_button->runAction(pulse());
}
