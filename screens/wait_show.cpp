#include "screens/wait_show.h"

#include <engine/action.h>
#include <engine/sprite.h>

#include "screens/grownup_settings.h"

namespace kitchen {

namespace {

// One toss: hands up as the dough leaves, down to catch it as it falls back.
constexpr double kTossSeconds = 0.9;
// Where the dough rests between the chef's raised hands, in the chef's picture (origin bottom-left).
constexpr engine::Vec2 kDoughRest = {90, 166};
constexpr float kTossHeight = 80;
// Calm motion: a small hop, no spin.
constexpr float kCalmTossHeight = 24;

}  // namespace

engine::Sprite* addWaitShow(engine::Node& parent, int z, float widthFactor, float heightFactor) {
    auto made = engine::Sprite::create("chef_toss_1.png");
    made->setName("wait_chef");
    made->setScaleX(widthFactor);
    made->setScaleY(heightFactor);
    made->setPosition({kWaitShowAt.x * widthFactor, kWaitShowAt.y * heightFactor});
    engine::Sprite* chef = parent.addChild(std::move(made), z);

    const bool calm = grownupSettings().calmMotion;
    chef->runAction(
        engine::repeatForever(engine::frameAnimation({"chef_toss_1.png", "chef_toss_2.png"}, kTossSeconds / 2)));
    auto dough = engine::Sprite::create("chef_dough.png");
    dough->setName("wait_chef_dough");
    dough->setPosition(kDoughRest);
    engine::Sprite* tossed = chef->addChild(std::move(dough), 1);
    tossed->runAction(
        engine::repeatForever(engine::jumpTo(kTossSeconds, kDoughRest, calm ? kCalmTossHeight : kTossHeight, 1)));
    if (!calm) tossed->runAction(engine::repeatForever(engine::rotateBy(kTossSeconds, 360)));
    return chef;
}

}  // namespace kitchen
