// Dough station, its steps: one row per ingredient, read by the tap and by every timed callback
// of its chain, then the mixing.
#include <optional>
#include <string>
#include <vector>

#include "screens/Choose_Dough_Play_Area.h"

using engine::Sprite;
using engine::Vec2;
using Dough = Choose_Dough_Play_Area;

namespace {

// ---- Steps ----

// One ingredient, in turn: the tap sends the tool over the plate, the pour runs while what it
// pours grows on the plate, then the tool leaves and the next tool blinks.
struct DoughStep {
    Sprite* Dough::*tool;
    // The tap: where the tool goes, its tilt there (none: it stays upright), and when the pour starts.
    Vec2 pourAt;
    std::optional<float> tilt;
    float pourAfter;
    // The pour: the drop shown while pouring (null: the tool animates itself, through `frames`).
    Sprite* Dough::*drop;
    std::vector<std::string> frames;
    double framePeriod;
    int frameRepeats;
    Sprite* Dough::*grows;
    double growSeconds;
    float pourSeconds;
    // The end: the tool turns to `leaveRotation`, rises by `rise` and leaves; the next tool blinks after `nextAfter`.
    float leaveRotation;
    float rise;
    float nextAfter;
};

// One row a step, its columns in the order of the fields above.
// clang-format off
const DoughStep kDoughSteps[] = {
    {&Dough::water_jug,  {387, 252}, -35.0f,       0.7f, &Dough::water_drop, {"Water_drop_01.png", "Water_drop_02.png"},                   0.1, 30, &Dough::water_pool, 3.0, 3.0f, 0,  300, 1.7f},
    {&Dough::flour_box,  {230, 328}, std::nullopt, 0.7f, nullptr,            {"Flour_ani_01.png", "Flour_ani_02.png", "Flour_ani_03.png"}, 0.3, 20, &Dough::flour_heap, 6.0, 6.0f, 35, 350, 1.7f},
    {&Dough::salt_box,   {269, 360}, -65.0f,       0.7f, &Dough::salt_drop,  {"Salt_Drop.png", "Salt_Drop.png"},                           0.1, 30, &Dough::salt_heap,  3.0, 3.0f, 0,  300, 1.7f},
    {&Dough::sugar_box,  {280, 303}, -30.0f,       0.7f, &Dough::sugar_drop, {"Sugar_01.png", "Sugar_02.png"},                             0.1, 30, &Dough::sugar_heap, 3.0, 3.0f, 0,  350, 1.7f},
    {&Dough::oil_bottle, {265, 342}, -45.0f,       0.7f, &Dough::oil_drop,   {"Oil_01 (1).png", "Oil_02 (1).png"},                         0.1, 30, &Dough::oil_pool,   3.0, 3.0f, 0,  310, 1.7f},
};
// clang-format on

static_assert(Dough::kSpoonStage == 2 * std::size(kDoughSteps), "the spoon comes after the last ingredient");

// The dough image chain while mixing: each callback swaps the image and schedules the next.
const kitchen::StirFrame<Dough> kMixFrames[] = {
    {"Flour_012.png", &Dough::mixture_method, 0.5f},  {"Flour_013.png", &Dough::mixture_method2, 1.0f},
    {"Flour_014.png", &Dough::mixture_method3, 0.5f}, {"Flour_015.png", &Dough::mixture_method4, 0.5f},
    {"Flour_016.png", &Dough::tool_activate, 0.2f},
};

}  // namespace

// ---- The tap ----

Sprite* Dough::awaitedTool() const {
    return kitchen::toolAwaited(*this, kDoughSteps, stage, spoon);
}

// A tool whose turn is still to come, while the ingredients go in.
Sprite* Dough::answersLater(Vec2 at) const {
    return mixing() ? kitchen::toolLaterUnder(*this, kDoughSteps, stage, spoon, at) : nullptr;
}

void Dough::useTool() {
    playEffect("Button_Click.mp3", true);
    if (stage == kSpoonStage) {
        stage = kMixingStage;
        tapSpoon(*spoon, &Dough::animation);
        return;
    }
    const DoughStep& step = *kitchen::waitingStep(kDoughSteps, stage);
    stage += 1;
    sendOverBowl(*(this->*step.tool), step.pourAt, step.tilt);
    scheduleOnce(&Dough::animation, step.pourAfter);
}

// ---- Timed chain ----

void Dough::animation(float) {
    if (stage == kMixingStage) {
        dough_mix->setVisible(true);
        for (Sprite* content : {oil_pool, water_pool, flour_heap, salt_heap, sugar_heap}) content->setVisible(false);
        scheduleOnce(&Dough::animation_complete, 0.5f);
        return;
    }
    const DoughStep* step = kitchen::runningStep(kDoughSteps, stage);
    if (!step) return;
    Sprite* poured = step->drop ? this->*step->drop : this->*step->tool;
    poured->setVisible(true);
    poured->runAction(engine::repeat(engine::frameAnimation(step->frames, step->framePeriod), step->frameRepeats));
    (this->*step->grows)->runAction(engine::scaleTo(step->growSeconds, meanFactor()));
    scheduleOnce(&Dough::animation_complete, step->pourSeconds);
}

void Dough::animation_complete(float) {
    if (stage == kMixingStage) {
        mixFrame(0);
        return;
    }
    const DoughStep* step = kitchen::runningStep(kDoughSteps, stage);
    if (!step) return;
    Sprite* tool = this->*step->tool;
    if (step->drop) (this->*step->drop)->setVisible(false);
    tool->stopAllActions();
    // A tool that poured itself comes back to its first frame.
    if (!step->drop) tool->setImage(step->frames.front());
    tool->setRotation(step->leaveRotation);
    toolExit(*tool, kOverBowlSide, step->rise);
    scheduleOnce(&Dough::tool_activate, step->nextAfter);
}

void Dough::mixture_method(float) {
    mixFrame(1);
}
void Dough::mixture_method2(float) {
    mixFrame(2);
}
void Dough::mixture_method3(float) {
    mixFrame(3);
}
void Dough::mixture_method4(float) {
    mixFrame(4);
}

void Dough::mixFrame(int index) {
    stirFrame(*this, kMixFrames[index], *dough_mix, stage == kMixingStage);
}

void Dough::tool_activate(float) {
    if (stage % 2 == 0) return;
    stage += 1;
    if (stage > kSpoonStage) {
        endStirring(*spoon, {701, 819.49f});
        return;
    }
    addToolParticle();
    awaitedTool()->runAction(blink());
}
