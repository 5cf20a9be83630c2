#include "screens/characters/character.h"

#include <engine/engine.h>
#include <engine/host.h>
#include <engine/trig.h>

#include <algorithm>
#include <cmath>

#include "screens/controls.h"
#include "screens/grownup_settings.h"

namespace characters {

namespace {

using engine::Vec2;

// The idle bob: a slow breath up and down.
constexpr double kBobSeconds = 2.4;
constexpr float kBobHeight = 4.0f;
// The hop that goes with each reaction.
constexpr double kHopSeconds = 0.36;
constexpr float kHopHeight = 18.0f;
// Small steps while coming in, so the entrance reads as a walk rather than a slide.
constexpr double kStepSeconds = 0.25;
constexpr float kStepHeight = 7.0f;

constexpr double kPi = 3.14159265358979323846;

// Starts fast and settles where it goes.
double easeOut(double t) {
    return 1.0 - (1.0 - t) * (1.0 - t);
}

}  // namespace

std::unique_ptr<Character> Character::create(const std::string& name, const std::vector<std::string>& sheet) {
    if (sheet.empty()) return nullptr;
    std::unique_ptr<Character> character(new Character());
    character->setName(name);
    character->idleImage_ = sheet.front();
    auto pose = engine::Sprite::create(sheet.front());
    pose->setName(name + "_pose");
    const engine::Size size = pose->contentSize();
    character->setContentSize(size);
    pose->setPosition({size.width / 2, size.height / 2});
    character->pose_ = character->addChild(std::move(pose));
    engine::Engine& engine = engine::Engine::get();
    engine.textures().decodeAhead({sheet.begin() + 1, sheet.end()});

    Character* self = character.get();
    engine::TouchListener listener;
    listener.began = [self](const engine::Touch& touch) {
        const bool covered = self->covered_ && self->covered_();
        if (self->arrived_ && !covered && self->onTap_ && kitchen::hits(self, touch.location)) self->onTap_();
        return false;
    };
    engine.touches().add(self, std::move(listener));
    character->schedule(&Character::tick, 0.0f);
    return character;
}

void Character::enter(Vec2 from, Vec2 at, double seconds) {
    calm_ = kitchen::grownupSettings().calmMotion;
    from_ = from;
    at_ = at;
    entrySeconds_ = seconds;
    entered_ = 0.0;
    entering_ = seconds > 0.0;
    arrived_ = false;
    setOpacity(calm_ ? 0 : 255);
    setPosition(placeNow());
    if (!entering_) arrive();
}

void Character::standAt(Vec2 at) {
    enter(at, at, 0.0);
}

void Character::react(const Reaction& reaction) {
    pose_->setImage(reaction.pose);
    holdLeft_ = reaction.holdSeconds;
    pendingSound_ = reaction.sound;
    lastReaction_ = reaction.name;
    bounce();
    engine::Engine::get().services().characterReacted(reaction.name);
}

void Character::bounce() {
    if (!kitchen::grownupSettings().calmMotion) hopLeft_ = kHopSeconds;
}

void Character::tick(float dt) {
    const bool covered = covered_ && covered_();
    setVisible(!covered);
    if (covered) return;
    calm_ = kitchen::grownupSettings().calmMotion;
    if (pendingSound_ != nullptr) {
        engine::Engine::get().audio().playEffect(pendingSound_);
        pendingSound_ = nullptr;
    }
    if (entering_) {
        entered_ += dt;
        if (calm_) setOpacity(static_cast<std::uint8_t>(255.0 * std::min(1.0, entered_ / entrySeconds_)));
        if (entered_ >= entrySeconds_) arrive();
    } else {
        idleClock_ += dt;
    }
    if (hopLeft_ > 0.0) hopLeft_ = std::max(0.0, hopLeft_ - dt);
    if (holdLeft_ > 0.0) {
        holdLeft_ -= dt;
        if (holdLeft_ <= 0.0) pose_->setImage(idleImage_);
    }
    setPosition(placeNow());
}

void Character::arrive() {
    entering_ = false;
    arrived_ = true;
    setOpacity(255);
    if (onArrived_) {
        // Called once: what it starts may set another.
        auto then = std::move(onArrived_);
        onArrived_ = nullptr;
        then();
    }
}

Vec2 Character::placeNow() const {
    if (calm_) return at_;
    Vec2 place = at_;
    if (entering_) {
        const double t = easeOut(std::min(1.0, entered_ / entrySeconds_));
        place = from_ + (at_ - from_) * static_cast<float>(t);
        place.y += kStepHeight * static_cast<float>(std::abs(engine::sin(kPi * entered_ / kStepSeconds)));
    } else {
        place.y += kBobHeight * static_cast<float>(engine::sin(2.0 * kPi * idleClock_ / kBobSeconds));
    }
    if (hopLeft_ > 0.0) place.y += kHopHeight * static_cast<float>(engine::sin(kPi * hopLeft_ / kHopSeconds));
    return place;
}

std::vector<const Character*> charactersUnder(const engine::Node& root) {
    std::vector<const Character*> found;
    for (const engine::Node* child : root.sortedChildren()) {
        if (auto* character = dynamic_cast<const Character*>(child)) found.push_back(character);
        const std::vector<const Character*> below = charactersUnder(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace characters
