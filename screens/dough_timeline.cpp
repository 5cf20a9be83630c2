// Dough station, the timed chain: each pour, the used tool's exit, the mixing.
#include <string>
#include <vector>

#include "screens/Choose_Dough_Play_Area.h"

using engine::Sprite;
using engine::Vec2;
using Dough = Choose_Dough_Play_Area;
using Callback = void (Dough::*)(float);

namespace {

// ---- Timed chain tables ----

// The pour of one ingredient (odd stages 1 to 9).
struct PourRow {
    int stage;
    Sprite* Dough::*drop;  // shown while pouring; null for the flour box, which animates itself
    Sprite* Dough::*animated;
    std::vector<std::string> frames;
    double secondsPerFrame;
    int repeats;
    Sprite* Dough::*grows;
    double growSeconds;
    float completeAfter;
};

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
    bool stopTool;
    const char* image;  // null keeps the tool's image
    float rotation;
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
    int stage;
    Sprite* Dough::*blinksNext;
};

const StepEndRow kStepEnds[] = {
    {1, &Dough::flour_box},  {3, &Dough::salt_box}, {5, &Dough::sugar_box},
    {7, &Dough::oil_bottle}, {9, &Dough::spoon},    {11, nullptr},
};

// The dough image chain while stirring: each callback swaps the image and schedules the next.
struct DoughChainRow {
    const char* image;
    Callback next;
    float after;
};

const DoughChainRow kDoughChain[] = {
    {"Flour_012.png", &Dough::mixture_method, 0.5f},  {"Flour_013.png", &Dough::mixture_method2, 1.0f},
    {"Flour_014.png", &Dough::mixture_method3, 0.5f}, {"Flour_015.png", &Dough::mixture_method4, 0.5f},
    {"Flour_016.png", &Dough::tool_activate, 0.2f},
};

}  // namespace

// ---- Timed chain ----

void Dough::animation(float) {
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
    if (row->stopTool) tool->stopAllActions();
    if (row->image) tool->setImage(row->image);
    tool->setRotation(row->rotation);
    toolExit(*tool, 25, row->rise);
    scheduleOnce(&Dough::tool_activate, 1.7f);
}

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

void Dough::endOfMixing() {
    const Vec2 at = spoon->position();
    spoon->runAction(engine::sequence(engine::delay(0.2), engine::moveTo(0.5, {at.x - 800, at.y})));
    next_button->runAction(engine::sequence(engine::delay(0.7), engine::moveTo(0.5, designPoint(701, 819.49))));
    next_button->runAction(pulse());
}
