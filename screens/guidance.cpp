#include "screens/guidance.h"

#include <engine/action.h>
#include <engine/engine.h>
#include <engine/trig.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "screens/grownup_settings.h"
#include "screens/kitchen_screen.h"

namespace kitchen {

namespace {

using engine::Vec2;

// Where the hand's fingertip is in its picture, as an anchor.
constexpr Vec2 kFingertip = {0.32f, 0.95f};
// The hand glides in from below right of the control.
constexpr Vec2 kGlideFrom = {90, -110};
constexpr double kGlideSeconds = 0.6;
constexpr float kPressedScale = 0.85f;
// With calm motion the hand stands still and its press is a dimming.
constexpr std::uint8_t kCalmPressedOpacity = 140;

// The wobble: a swing either way that dies away; quick, or with calm motion one gentle swing.
struct WobbleLook {
    float degrees;
    double swingSeconds;
};
constexpr WobbleLook kWobble = {8.0f, 0.25};
constexpr WobbleLook kCalmWobble = {2.0f, 0.5};
constexpr double kWobbleSeconds = 0.5;
constexpr double kPi = 3.14159265358979323846;

// Idle time is summed from float frame steps; this much short of the mark still counts.
constexpr double kIdleSlack = 1e-3;

Vec2 centreOf(const engine::Node& node) {
    const engine::Rect box = node.boundingBox();
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// Where the fingertip points on `control`: its centre, moved within its box as far as the whole of
// `hand` (at its full size) needs to stay on the canvas, so a control by an edge (the grater's button,
// Next) is pointed at from its inner side.
Vec2 pointOn(const engine::Node& control, const engine::Node& hand) {
    const engine::Rect reach = hand.boundingBox();
    const Vec2 tip = hand.position();
    const float left = tip.x - reach.minX(), right = reach.maxX() - tip.x;
    const float below = tip.y - reach.minY(), above = reach.maxY() - tip.y;
    const engine::Size canvas = engine::Engine::get().scenes().winSize();
    const Vec2 centre = centreOf(control);
    const Vec2 onCanvas = {std::clamp(centre.x, left, std::max(left, canvas.width - right)),
                           std::clamp(centre.y, below, std::max(below, canvas.height - above))};
    const engine::Rect box = control.boundingBox();
    return {std::clamp(onCanvas.x, box.minX(), box.maxX()), std::clamp(onCanvas.y, box.minY(), box.maxY())};
}

}  // namespace

bool standsOnCanvas(const engine::Node* node) {
    if (node == nullptr) return false;
    const Vec2 c = centreOf(*node);
    const engine::Size canvas = engine::Engine::get().scenes().winSize();
    return c.x >= 0 && c.x <= canvas.width && c.y >= 0 && c.y <= canvas.height;
}

void Guide::tick(double dt, Awaited now) {
    stepWobble(dt);
    if (now != waitingFor_) {
        waitingFor_ = now;
        idle_ = 0.0;
        hideHand();
        return;
    }
    const double delay = grownupSettings().hintDelaySeconds;
    if (now.target == nullptr || delay <= 0.0) return;
    idle_ += dt;
    if (!handShown_ && idle_ + kIdleSlack >= delay) showHand();
}

void Guide::touched() {
    idle_ = 0.0;
    hideHand();
}

void Guide::wobble(engine::Node& control) {
    settle();
    wobbling_ = &control;
    wobbleBase_ = control.rotation();
    wobbleTime_ = 0.0;
}

void Guide::stepWobble(double dt) {
    if (wobbling_ == nullptr) return;
    wobbleTime_ += dt;
    if (wobbleTime_ >= kWobbleSeconds) {
        settle();
        return;
    }
    const WobbleLook& look = grownupSettings().calmMotion ? kCalmWobble : kWobble;
    const double swing =
        engine::sin(2.0 * kPi * wobbleTime_ / look.swingSeconds) * (1.0 - wobbleTime_ / kWobbleSeconds);
    wobbling_->setRotation(wobbleBase_ + static_cast<float>(look.degrees * swing));
}

void Guide::settle() {
    if (wobbling_ == nullptr) return;
    wobbling_->setRotation(wobbleBase_);
    wobbling_ = nullptr;
}

void Guide::showHand() {
    if (hint_hand == nullptr) {
        auto hand = engine::Sprite::create("Hint_Hand.png");
        hand->setName("hint_hand");
        hand->setAnchor(kFingertip);
        hint_hand = screen_.addChild(std::move(hand), kHandZ);
    }
    hint_hand->stopAllActions();
    hint_hand->setPosition({0, 0});
    screen_.stretch(*hint_hand);
    const Vec2 at = pointOn(*waitingFor_.target, *hint_hand);
    hint_hand->setOpacity(0);
    hint_hand->setVisible(true);
    if (grownupSettings().calmMotion) {
        hint_hand->setPosition(at);
        hint_hand->runAction(engine::sequence(engine::fadeTo(0.3, 255), engine::repeatForever(calmShowing(at))));
    } else {
        hint_hand->setPosition(
            {at.x + kGlideFrom.x * screen_.width_factor, at.y + kGlideFrom.y * screen_.height_factor});
        hint_hand->runAction(engine::fadeTo(0.3, 255));
        hint_hand->runAction(engine::sequence(engine::moveTo(kGlideSeconds, at), engine::repeatForever(showing(at))));
    }
    handShown_ = true;
}

engine::ActionPtr Guide::showing(Vec2 at) const {
    const float size = screen_.meanFactor();
    if (waitingFor_.strokeTo == nullptr) {
        return engine::sequence(engine::scaleTo(0.15, kPressedScale * size), engine::scaleTo(0.15, size),
                                engine::scaleTo(0.15, kPressedScale * size), engine::scaleTo(0.15, size),
                                engine::delay(0.9));
    }
    const Vec2 to = centreOf(*waitingFor_.strokeTo);
    return engine::sequence(engine::scaleTo(0.15, kPressedScale * size), engine::moveTo(0.9, to),
                            engine::scaleTo(0.15, size), engine::delay(0.4), engine::moveTo(0.5, at));
}

// The same without moving: presses dim the hand, and a stroke is the hand fading out at its start and
// in at its end.
engine::ActionPtr Guide::calmShowing(Vec2 at) const {
    if (waitingFor_.strokeTo == nullptr) {
        return engine::sequence(engine::fadeTo(0.15, kCalmPressedOpacity), engine::fadeTo(0.15, 255),
                                engine::fadeTo(0.15, kCalmPressedOpacity), engine::fadeTo(0.15, 255),
                                engine::delay(0.9));
    }
    engine::Sprite* hand = hint_hand;
    const Vec2 to = centreOf(*waitingFor_.strokeTo);
    return engine::sequence(engine::delay(0.4), engine::fadeTo(0.3, 0),
                            engine::callBack([hand, to] { hand->setPosition(to); }), engine::fadeTo(0.3, 255),
                            engine::delay(0.6), engine::fadeTo(0.3, 0),
                            engine::callBack([hand, at] { hand->setPosition(at); }), engine::fadeTo(0.3, 255));
}

void Guide::hideHand() {
    if (!handShown_) return;
    handShown_ = false;
    hint_hand->stopAllActions();
    hint_hand->setVisible(false);
}

}  // namespace kitchen
