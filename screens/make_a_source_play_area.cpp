// Sauce station. Sections: layout, touch flow (buttons, tool taps), timed chain (emptying, pour, stirring).
#include "screens/make_a_source_play_area.h"

#include <cstdio>
#include <string>
#include <vector>

#include "screens/Choose_Dough_Play_Area.h"
#include "screens/Loading_Ad_Screen.h"
#include "screens/globals.h"
#include "screens/inventory.h"

using engine::Sprite;
using engine::Vec2;
using Sauce = make_a_source_play_area;
using Callback = void (Sauce::*)(float);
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

// Point i belongs to image i + 1. The parmesan flakes reuse the pepper points, so they come to lie
// on top of the pepper.
const Vec2 kGarlicPoints[] = {{224.26f, 267.40f}, {205.29f, 156.58f}, {132.41f, 229.46f}};
const Vec2 kPepperPoints[] = {{210.28f, 275.39f}, {150.38f, 254.42f}, {172.35f, 177.55f}};
// Five equal points, because buildFamily wants as many points as members; the sauce images share
// one place in the bowl.
const Vec2 kSaucePoints[] = {
    {189.32f, 215.49f}, {189.32f, 215.49f}, {189.32f, 215.49f}, {189.32f, 215.49f}, {189.32f, 215.49f}};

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

// The first three tools are emptied where they stand: their powders appear in the bowl at once.
struct EmptyTapRow {
    // The even value of stage at which the tool takes a tap; toolTap adds one, which shuts out
    // further taps while the timers run.
    int stage;
    Sprite* Sauce::*tool;
    Family powders;  // null: the tomato, one powder fading in
    // Seconds from the tap to tool_move. The 1.0 outlasts the longest powder fade of 0.8 s, and
    // the tomato's 0.3 its fade of 0.2 s.
    float toolMoveAfter;
};

const EmptyTapRow kEmptyTaps[] = {
    {0, &Sauce::tomato_plate, nullptr, 0.3f},
    {2, &Sauce::garlic, &Sauce::garlic_powder, 1.0f},
    {4, &Sauce::pepper_box, &Sauce::pepper_powder, 1.0f},
};

// The next three are tilted over the bowl, ready to pour.
struct TiltTapRow {
    int stage;
    Sprite* Sauce::*tool;
    Vec2 pourAt;
    float tilt;
};

const TiltTapRow kTiltTaps[] = {
    {6, &Sauce::salt_box, {269, 360}, -65},
    {8, &Sauce::oregano_box, {274.18f, 324.31f}, -40},
    {10, &Sauce::oil_bottle, {265, 342}, -45},
};

// The spoon has no row in the tap tables, so toolTap checks this stage before looking there.
constexpr int kSpoonStage = 12;
// The odd stage after the spoon's tap; animation and animation_complete test it to leave the pour
// tables aside.
constexpr int kStirringStage = 13;

// ---- Timed chain tables ----

// The exit of an emptied tool.
struct ToolMoveRow {
    int stage;
    Sprite* Sauce::*tool;
    float rise;
};

const ToolMoveRow kToolMoves[] = {
    {1, &Sauce::tomato_plate, 300},
    {3, &Sauce::garlic, 500},
    {5, &Sauce::pepper_box, 550},
};

// The pour of a tilted tool; it grows either one sprite or the three parmesan flakes one after another.
struct PourRow {
    int stage;
    Sprite* Sauce::*drop;
    std::vector<std::string> frames;
    Sprite* Sauce::*grows;  // null: the flakes
    double growSeconds;     // for the flakes: each one's grow, and the gap between them
};

// Each pour grows for 3 s in all, the wait that animation sets before animation_complete: salt and
// oil in one go, the flakes at 0 to 1, 1 to 2 and 2 to 3 s. A longer growth would still be running
// when the tool leaves.
const PourRow kPours[] = {
    {7, &Sauce::salt_drop, {"Salt_Drop.png", "Salt_Drop.png"}, &Sauce::salt_heap, 3.0},
    {9, &Sauce::oregano_drop, {"Oregano_Drop_01.png", "Oregano_Drop_02.png"}, nullptr, 1.0},
    {11, &Sauce::oil_drop, {"Oil_01 (1).png", "Oil_02 (1).png"}, &Sauce::oil_pool, 3.0},
};

// The end of a pour: the tool snaps upright and leaves.
struct PourEndRow {
    int stage;
    Sprite* Sauce::*drop;
    Sprite* Sauce::*tool;
    float rise;
};

const PourEndRow kPourEnds[] = {
    {7, &Sauce::salt_drop, &Sauce::salt_box, 400},
    {9, &Sauce::oregano_drop, &Sauce::oregano_box, 350},
    {11, &Sauce::oil_drop, &Sauce::oil_bottle, 400},
};

// The sauce image chain while stirring; the last two steps do not look at the stage.
struct SauceChainRow {
    const char* image;
    Callback next;
    float after;
    bool onlyWhileStirring;
};

// From the first swap the images follow after 0.5, 1 and 1 s, and 0.2 s later tool_activate closes
// the stirring: 2.7 s in all.
const SauceChainRow kSauceChain[] = {
    {"Sauce_02.png", &Sauce::mixture_method, 0.5f, true},
    {"Sauce_03.png", &Sauce::mixture_method2, 1.0f, true},
    {"Sauce_04.png", &Sauce::mixture_method3, 1.0f, false},
    {"Sauce_05.png", &Sauce::tool_activate, 0.2f, false},
};

// The step end: which tool blinks next (null: the stirring is done).
struct StepEndRow {
    int stage;
    Sprite* Sauce::*blinksNext;
};

// Each odd stage from 1 to 13 needs its row; without one tool_activate would leave stage odd and
// no tool would take a tap.
const StepEndRow kStepEnds[] = {
    {1, &Sauce::garlic},     {3, &Sauce::pepper_box}, {5, &Sauce::salt_box}, {7, &Sauce::oregano_box},
    {9, &Sauce::oil_bottle}, {11, &Sauce::spoon},     {13, nullptr},
};

}  // namespace

std::unique_ptr<Sauce> Sauce::create() {
    return kitchen::createScreen<Sauce>();
}

std::unique_ptr<engine::Scene> Sauce::createScene() {
    return kitchen::createSceneWith<Sauce>();
}

// Builds N numbered sprites and stores them in members. N comes from both arrays, so a list with a
// missing point does not compile. With N = 3 and the garlic pattern the images are
// Garlic_Powder_01.png to Garlic_Powder_03.png, the names garlic_powder_1 to garlic_powder_3 and
// the slots 0 to 2. The caller picks how the sprites stay hidden: opacity 0, scale 0 or visible
// false.
template <std::size_t N>
void Sauce::buildFamily(Sprite* (&members)[N], const char* name, const char* pattern, const Vec2 (&points)[N],
                        float scale, std::uint8_t opacity, bool visible) {
    for (loop_counter = 1; loop_counter <= static_cast<int>(N); ++loop_counter) {
        char image[64];
        std::snprintf(image, sizeof image, pattern, loop_counter);
        auto sprite = Sprite::create(image);
        stretch(*sprite, scale);
        sprite->setOpacity(opacity);
        sprite->setVisible(visible);
        sprite->setName(std::string(name) + "_" + std::to_string(loop_counter));
        members[loop_counter - 1] = addChild(std::move(sprite), 0);
    }
    for (loop_counter = 1; loop_counter <= static_cast<int>(N); ++loop_counter) {
        members[loop_counter - 1]->setPosition(designPoint(points[loop_counter - 1]));
    }
}

// Builds from back to front: apart from the pepper box all nodes share one z-order, so moving a
// build call changes what covers what. Touches are registered last, when the members that the
// handlers test have been set.
bool Sauce::init() {
    if (!initScreen()) return false;
    background = addBackground("play_screen_Bg.png");
    background->setName("background");
    kitchen::buildInventory(*this, kButtons);
    games_trailer_button->runAction(pulse());
    more_button->runAction(engine::sequence(engine::delay(0.7), engine::moveTo(0.3, designPoint(58, 546))));
    more_button->runAction(rock());
    kitchen::buildInventory(*this, kBowl);
    // The hiding has to suit the later reveal: garlic and pepper fade in from opacity 0, the
    // flakes grow from scale 0, and the sauce is switched on with setVisible.
    buildFamily(garlic_powder, "garlic_powder", "Garlic_Powder_0%d.png", kGarlicPoints, 1.0f, 0, true);
    buildFamily(pepper_powder, "pepper_powder", "Pepper_0%d.png", kPepperPoints, 1.0f, 0, true);
    buildFamily(parmesan_flakes, "parmesan_flakes", "Parmesan_0%d.png", kPepperPoints, 0.0f, 255, true);
    kitchen::buildInventory(*this, kBowlContents);
    buildFamily(sauce, "sauce", "Sauce_0%d.png", kSaucePoints, 1.0f, 255, false);
    kitchen::buildInventory(*this, kTools);
    tomato_plate->runAction(blink());
    registerTouchHandlers<Sauce>();
    return true;
}

// ---- Touch flow ----

bool Sauce::touchBegan(const engine::Touch& touch) {
    const Vec2 location = touch.location;
    if (hits(games_trailer_button, location)) playEffect("save_sfx.mp3", true);
    if (hits(more_button, location)) {
        playEffect("save_sfx.mp3", true);
        openURL(kitchen::kMoreGamesKeyword);
    }
    if (hits(back_button, location)) {
        playEffect("Button_Click.mp3", true);
        kitchen::goTo<Choose_Dough_Play_Area>();
    }
    if (next_tapped == 0 && hits(next_button, location)) {
        // Set before the scene change, because the loading screen picks its ad and its next scene
        // by this value; 3 leads on to the assembly station.
        Which_View = 3;
        playEffect("save_sfx.mp3", true);
        next_tapped = 1;
        kitchen::goTo<Loading_Ad_Screen>();
    }
    toolTap(location);
    return true;
}

void Sauce::touchMoved(const engine::Touch&) {}

void Sauce::touchEnded(const engine::Touch& touch) {
    logTouchLocation(touch);
}

// Handles a tap on the one tool whose turn it is. The spoon goes first, then the two tables are
// asked for the current stage; on an odd stage neither has a row, so taps during a timed step do
// nothing. An accepted tap makes stage odd, ends the blinking and schedules the next callback.
void Sauce::toolTap(Vec2 location) {
    if (stage == kSpoonStage) {
        if (!hits(spoon, location)) return;
        playEffect("Button_Click.mp3", true);
        stage = kStirringStage;
        spoon->setRotation(-160);
        // The blink would otherwise go on changing the opacity, and stopping has to come before
        // stirPath starts or it would cancel that too.
        spoon->stopAllActions();
        spoon->setOpacity(255);
        spoon->runAction(stirPath());
        scheduleOnce(&Sauce::animation, 1.3f);
        return;
    }
    Sprite* tool = nullptr;
    const EmptyTapRow* empty = kitchen::rowForStage(kEmptyTaps, stage);
    const TiltTapRow* tilt = kitchen::rowForStage(kTiltTaps, stage);
    if (empty) tool = this->*empty->tool;
    if (tilt) tool = this->*tilt->tool;
    if (!tool || !hits(tool, location)) return;
    playEffect("Button_Click.mp3", true);
    stage += 1;
    tool->stopAllActions();
    tool->setOpacity(255);
    if (tilt) {
        tool->runAction(
            engine::sequence(engine::moveTo(0.5, designPoint(tilt->pourAt)), engine::rotateTo(0.2, tilt->tilt)));
        // The 0.5 s move plus the 0.2 s tilt: pouring starts when the tool is in place.
        scheduleOnce(&Sauce::animation, 0.7f);
        return;
    }
    tool->runAction(pressPulse());
    if (empty->powders) {
        Sprite*(&powders)[3] = this->*empty->powders;
        powders[0]->setOpacity(255);
        powders[1]->runAction(engine::fadeTo(0.5, 255));
        powders[2]->runAction(engine::fadeTo(0.8, 255));
    } else {
        tomato_powder->runAction(engine::fadeTo(0.2, 255));
    }
    scheduleOnce(&Sauce::tool_move, empty->toolMoveAfter);
}

// ---- Timed chain ----

void Sauce::tool_move(float) {
    tool_particle = addToolParticle();
    if (const ToolMoveRow* row = kitchen::rowForStage(kToolMoves, stage)) toolExit(*(this->*row->tool), 0, row->rise);
    scheduleOnce(&Sauce::tool_activate, 1.7f);
}

// Starts the visible part of a step: the first sauce image while stirring, or else the drop and
// the growing contents of a pour. Both end by scheduling animation_complete, after 0.5 s or 3 s.
void Sauce::animation(float) {
    if (stage == kStirringStage) {
        sauce[0]->setVisible(true);
        for (Sprite* content : {oil_pool, salt_heap, tomato_powder}) content->setVisible(false);
        for (loop_counter = 1; loop_counter <= 3; ++loop_counter) {
            for (Family family : {&Sauce::pepper_powder, &Sauce::garlic_powder, &Sauce::parmesan_flakes}) {
                (this->*family)[loop_counter - 1]->setVisible(false);
            }
        }
        scheduleOnce(&Sauce::animation_complete, 0.5f);
        return;
    }
    const PourRow* row = kitchen::rowForStage(kPours, stage);
    if (!row) return;
    Sprite* drop = this->*row->drop;
    drop->setVisible(true);
    drop->runAction(engine::repeat(engine::frameAnimation(row->frames, 0.1), 30));
    if (row->grows) {
        (this->*row->grows)->runAction(engine::scaleTo(row->growSeconds, meanFactor()));
    } else {
        parmesan_flakes[0]->runAction(engine::scaleTo(row->growSeconds, meanFactor()));
        // Flake 1 waits 1 s and flake 2 waits 2 s, so each begins as the one before is fully
        // grown.
        for (int flake = 1; flake < 3; ++flake) {
            parmesan_flakes[flake]->runAction(engine::sequence(engine::delay(flake * row->growSeconds),
                                                               engine::scaleTo(row->growSeconds, meanFactor())));
        }
    }
    scheduleOnce(&Sauce::animation_complete, 3.0f);
}

void Sauce::animation_complete(float) {
    if (stage == kStirringStage) {
        sauceChainStep(0);
        return;
    }
    const PourEndRow* row = kitchen::rowForStage(kPourEnds, stage);
    if (!row) return;
    Sprite* tool = this->*row->tool;
    tool_particle = addToolParticle();
    (this->*row->drop)->setVisible(false);
    // An action still turning the tool would undo the upright rotation set next.
    tool->stopAllActions();
    tool->setRotation(0);
    toolExit(*tool, 25, row->rise);
    scheduleOnce(&Sauce::tool_activate, 1.7f);
}

// The chain steps need a method each because the table schedules by member pointer and the
// callback carries no index.
void Sauce::mixture_method(float) {
    sauceChainStep(1);
}
void Sauce::mixture_method2(float) {
    sauceChainStep(2);
}
void Sauce::mixture_method3(float) {
    sauceChainStep(3);
}

// Shows one image of kSauceChain and schedules the row's next callback; index has to be 0 to 3 and
// is not checked. Leaving early schedules nothing, so the chain ends there.
void Sauce::sauceChainStep(int index) {
    const SauceChainRow& row = kSauceChain[index];
    if (row.onlyWhileStirring && stage != kStirringStage) return;
    sauce[0]->setImage(row.image);
    scheduleOnce(row.next, row.after);
}

void Sauce::tool_activate(float) {
    // Each row sees the stage as the row before left it; every row writes an even value and
    // looks for an odd one, so at most one acts.
    for (const StepEndRow& row : kStepEnds) {
        if (stage != row.stage) continue;
        // For example 1 becomes 2 and the garlic blinks, which is the stage its tap row waits for.
        // After 13 comes 14, which no table here contains, so no tool reacts any more.
        stage = row.stage + 1;
        if (row.blinksNext) {
            (this->*row.blinksNext)->runAction(blink());
        } else {
            endOfStirring();
        }
    }
}

void Sauce::endOfStirring() {
    tool_particle = addToolParticle();
    // Taken now, so that the spoon leaves to the left from wherever the stirring ended.
    const Vec2 at = spoon->position();
    spoon->runAction(engine::sequence(engine::delay(0.2), engine::moveTo(0.5, {at.x - 800, at.y})));
    // The 0.7 s delay equals the spoon's 0.2 s wait and 0.5 s move, so Next enters once the spoon
    // has finished leaving.
    next_button->runAction(engine::sequence(engine::delay(0.7), engine::moveTo(0.5, designPoint(701, 819))));
    next_button->runAction(pulse());
}
