// Sauce station, the timed chain: emptying, each pour, the used tool's exit, the stirring.
#include <string>
#include <vector>

#include "screens/make_a_source_play_area.h"

using engine::Sprite;
using engine::Vec2;
using Sauce = make_a_source_play_area;
using Callback = void (Sauce::*)(float);
using Family = Sprite* (Sauce::*)[3];

namespace {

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

const StepEndRow kStepEnds[] = {
    {1, &Sauce::garlic},     {3, &Sauce::pepper_box}, {5, &Sauce::salt_box}, {7, &Sauce::oregano_box},
    {9, &Sauce::oil_bottle}, {11, &Sauce::spoon},     {13, nullptr},
};

}  // namespace

// ---- Timed chain ----

void Sauce::tool_move(float) {
    tool_particle = addToolParticle();
    if (const ToolMoveRow* row = kitchen::rowForStage(kToolMoves, stage)) toolExit(*(this->*row->tool), 0, row->rise);
    scheduleOnce(&Sauce::tool_activate, 1.7f);
}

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
    tool->stopAllActions();
    tool->setRotation(0);
    toolExit(*tool, 25, row->rise);
    scheduleOnce(&Sauce::tool_activate, 1.7f);
}

void Sauce::mixture_method(float) {
    sauceChainStep(1);
}
void Sauce::mixture_method2(float) {
    sauceChainStep(2);
}
void Sauce::mixture_method3(float) {
    sauceChainStep(3);
}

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
    const Vec2 at = spoon->position();
    spoon->runAction(engine::sequence(engine::delay(0.2), engine::moveTo(0.5, {at.x - 800, at.y})));
    next_button->runAction(engine::sequence(engine::delay(0.7), engine::moveTo(0.5, designPoint(701, 819))));
    next_button->runAction(pulse());
}
