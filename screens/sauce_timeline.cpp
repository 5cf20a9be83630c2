// Sauce station, its steps: one row per ingredient, read by the tap and by every timed callback
// of its chain, then the stirring.
#include <optional>
#include <string>
#include <vector>

#include "screens/make_a_source_play_area.h"

using engine::Sprite;
using engine::Vec2;
using Sauce = make_a_source_play_area;
using Family = Sprite* (Sauce::*)[3];

namespace {

// ---- Steps ----

// One ingredient, in turn. A tool with a tilt goes over the bowl on its tap and pours: its drop
// runs through `frames` while what it pours grows. A tool without one is emptied where it stands:
// its powders fade into the bowl at once. Either way the tool then leaves and the next one blinks.
struct SauceStep {
    Sprite* Sauce::*tool;
    // The tap: where a tilted tool goes and its tilt; when the pour starts, or an emptied tool leaves.
    Vec2 pourAt;
    std::optional<float> tilt;
    float tapAfter;
    // Emptied: the three powders that fade in (null: the tomato's one powder).
    Family powders;
    // Poured: the drop and its frames, and what grows (null: the three parmesan flakes one after
    // another, each growing `growSeconds` after the one before).
    Sprite* Sauce::*drop;
    std::vector<std::string> frames;
    double framePeriod;
    int frameRepeats;
    Sprite* Sauce::*grows;
    double growSeconds;
    float pourSeconds;
    // The end: the tool rises by `rise` and leaves; the next tool blinks after `nextAfter`.
    float rise;
    float nextAfter;
};

// One row a step, its columns in the order of the fields above.
// clang-format off
const SauceStep kSauceSteps[] = {
    {&Sauce::tomato_plate, {},                 std::nullopt, 0.3f, nullptr,               nullptr,              {},                                             0,   0,  nullptr,           0,   0,    300, 1.7f},
    {&Sauce::garlic,       {},                 std::nullopt, 1.0f, &Sauce::garlic_powder, nullptr,              {},                                             0,   0,  nullptr,           0,   0,    500, 1.7f},
    {&Sauce::pepper_box,   {},                 std::nullopt, 1.0f, &Sauce::pepper_powder, nullptr,              {},                                             0,   0,  nullptr,           0,   0,    550, 1.7f},
    {&Sauce::salt_box,     {269, 360},         -65.0f,       0.7f, nullptr,               &Sauce::salt_drop,    {"Salt_Drop.png", "Salt_Drop.png"},             0.1, 30, &Sauce::salt_heap, 3.0, 3.0f, 400, 1.7f},
    {&Sauce::oregano_box,  {274.18f, 324.31f}, -40.0f,       0.7f, nullptr,               &Sauce::oregano_drop, {"Oregano_Drop_01.png", "Oregano_Drop_02.png"}, 0.1, 30, nullptr,           1.0, 3.0f, 350, 1.7f},
    {&Sauce::oil_bottle,   {265, 342},         -45.0f,       0.7f, nullptr,               &Sauce::oil_drop,     {"Oil_01 (1).png", "Oil_02 (1).png"},           0.1, 30, &Sauce::oil_pool,  3.0, 3.0f, 400, 1.7f},
};
// clang-format on

static_assert(Sauce::kSpoonStage == 2 * std::size(kSauceSteps), "the spoon comes after the last ingredient");

// The sauce image chain while stirring; the last two frames do not look at the stage.
const kitchen::StirFrame<Sauce> kStirFrames[] = {
    {"Sauce_02.png", &Sauce::mixture_method, 0.5f},
    {"Sauce_03.png", &Sauce::mixture_method2, 1.0f},
    {"Sauce_04.png", &Sauce::mixture_method3, 1.0f, false},
    {"Sauce_05.png", &Sauce::tool_activate, 0.2f, false},
};

}  // namespace

// ---- The tap ----

Sprite* Sauce::awaitedTool() const {
    return kitchen::toolAwaited(*this, kSauceSteps, stage, spoon);
}

// A tool whose turn is still to come.
Sprite* Sauce::answersLater(Vec2 at) const {
    return kitchen::toolLaterUnder(*this, kSauceSteps, stage, spoon, at);
}

void Sauce::useTool() {
    playEffect("Button_Click.mp3", true);
    if (stage == kSpoonStage) {
        stage = kStirringStage;
        tapSpoon(*spoon, &Sauce::animation);
        return;
    }
    const SauceStep& step = *kitchen::waitingStep(kSauceSteps, stage);
    Sprite* tool = this->*step.tool;
    stage += 1;
    if (step.tilt) {
        sendOverBowl(*tool, step.pourAt, step.tilt);
        scheduleOnce(&Sauce::animation, step.tapAfter);
        return;
    }
    tool->stopAllActions();
    tool->setOpacity(255);
    tool->runAction(pressPulse());
    if (step.powders) {
        Sprite*(&powders)[3] = this->*step.powders;
        powders[0]->setOpacity(255);
        powders[1]->runAction(engine::fadeTo(0.5, 255));
        powders[2]->runAction(engine::fadeTo(0.8, 255));
    } else {
        tomato_powder->runAction(engine::fadeTo(0.2, 255));
    }
    scheduleOnce(&Sauce::tool_move, step.tapAfter);
}

// ---- Timed chain ----

void Sauce::tool_move(float) {
    addToolParticle();
    if (const SauceStep* step = kitchen::runningStep(kSauceSteps, stage)) {
        toolExit(*(this->*step->tool), 0, step->rise);
        scheduleOnce(&Sauce::tool_activate, step->nextAfter);
    }
}

void Sauce::animation(float) {
    if (stage == kStirringStage) {
        sauce[0]->setVisible(true);
        for (Sprite* content : {oil_pool, salt_heap, tomato_powder}) content->setVisible(false);
        for (int n = 0; n < 3; ++n) {
            for (Family family : {&Sauce::pepper_powder, &Sauce::garlic_powder, &Sauce::parmesan_flakes}) {
                (this->*family)[n]->setVisible(false);
            }
        }
        scheduleOnce(&Sauce::animation_complete, 0.5f);
        return;
    }
    const SauceStep* step = kitchen::runningStep(kSauceSteps, stage);
    if (!step || !step->drop) return;
    Sprite* drop = this->*step->drop;
    drop->setVisible(true);
    drop->runAction(engine::repeat(engine::frameAnimation(step->frames, step->framePeriod), step->frameRepeats));
    if (step->grows) {
        (this->*step->grows)->runAction(engine::scaleTo(step->growSeconds, meanFactor()));
    } else {
        parmesan_flakes[0]->runAction(engine::scaleTo(step->growSeconds, meanFactor()));
        for (int flake = 1; flake < 3; ++flake) {
            parmesan_flakes[flake]->runAction(engine::sequence(engine::delay(flake * step->growSeconds),
                                                               engine::scaleTo(step->growSeconds, meanFactor())));
        }
    }
    scheduleOnce(&Sauce::animation_complete, step->pourSeconds);
}

void Sauce::animation_complete(float) {
    if (stage == kStirringStage) {
        stirFrame(*this, kStirFrames[0], *sauce[0], true);
        return;
    }
    const SauceStep* step = kitchen::runningStep(kSauceSteps, stage);
    if (!step || !step->drop) return;
    Sprite* tool = this->*step->tool;
    addToolParticle();
    (this->*step->drop)->setVisible(false);
    tool->stopAllActions();
    tool->setRotation(0);
    toolExit(*tool, kOverBowlSide, step->rise);
    scheduleOnce(&Sauce::tool_activate, step->nextAfter);
}

void Sauce::mixture_method(float) {
    stirFrame(*this, kStirFrames[1], *sauce[0], stage == kStirringStage);
}
void Sauce::mixture_method2(float) {
    stirFrame(*this, kStirFrames[2], *sauce[0], stage == kStirringStage);
}
void Sauce::mixture_method3(float) {
    stirFrame(*this, kStirFrames[3], *sauce[0], stage == kStirringStage);
}

void Sauce::tool_activate(float) {
    if (stage % 2 == 0) return;
    stage += 1;
    if (stage > kSpoonStage) {
        endStirring(*spoon, {701, 819});
        return;
    }
    awaitedTool()->runAction(blink());
}
