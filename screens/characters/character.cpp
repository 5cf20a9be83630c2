/*
 * Runs a character from its entrance through idling and reacting. enter(), react(), holdPose() and
 * bounce() set clocks, targets and pictures; tick(), scheduled in create(), advances the clocks,
 * and move() works out position, tilt and stretch from them afresh. Because the stretch is taken
 * from a stored resting scale, it does not build up from frame to frame.
 */
#include "screens/characters/character.h"

#include <engine/engine.h>
#include <engine/host.h>
#include <engine/trig.h>

#include <algorithm>

#include "screens/controls.h"
#include "screens/grownup_settings.h"

namespace characters {

namespace {

using engine::Vec2;

constexpr double kPi = 3.14159265358979323846;

// The idle breath: a slow stretch up and back.
constexpr double kBreathSeconds = 2.4;
constexpr double kBreathStretch = 0.02;
// The bounce that goes with each reaction: a stretch up, then a squash, then still.
constexpr double kBounceSeconds = 0.45;
constexpr double kBounceStretch = 0.1;
// The waddle while coming in, so the entrance reads as a walk rather than a slide.
constexpr double kStepSeconds = 0.3;
constexpr double kWaddleDegrees = 4.0;

// Starts fast and settles where it goes.
double easeOut(double t) {
    // Half the time gives 0.75: three quarters of the way is already covered.
    return 1.0 - (1.0 - t) * (1.0 - t);
}

}  // namespace

std::unique_ptr<Character> Character::create(const std::string& name, const std::vector<std::string>& sheet) {
    if (sheet.empty()) return nullptr;
    std::unique_ptr<Character> character(new Character());
    character->setName(name);
    character->sheet_ = sheet;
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

Character::~Character() {
    if (engine::Engine* engine = engine::Engine::current()) {
        for (const std::string& picture : sheet_) engine->textures().forgetExcept(picture, {});
    }
}

// Set the scale before calling: it is kept here as the resting scale, and move() overwrites the
// node's scale from it every frame. With zero seconds the arrival, and a callback set by
// onArrived, happens inside this call.
void Character::enter(Vec2 from, Vec2 at, double seconds) {
    calm_ = kitchen::grownupSettings().calmMotion;
    restScaleX_ = scaleX();
    restScaleY_ = scaleY();
    from_ = from;
    at_ = at;
    entrySeconds_ = seconds;
    entered_ = 0.0;
    entering_ = seconds > 0.0;
    arrived_ = false;
    setOpacity(calm_ && entering_ ? 0 : 255);
    move();
    if (!entering_) arrive();
}

void Character::standAt(Vec2 at) {
    enter(at, at, 0.0);
}

void Character::react(const Reaction& reaction) {
    showPose(reaction);
    pendingSound_ = reaction.sound;
    engine::Engine::get().services().characterReacted(reaction.name);
}

void Character::join(const Reaction& reaction) {
    showPose(reaction);
}

void Character::showPose(const Reaction& reaction) {
    pose_->setImage(reaction.pose);
    holdLeft_ = reaction.holdSeconds;
    laterPose_ = reaction.laterPose;
    // holdLeft_ counts down, so a 4 second hold changes pose once 2 seconds or less remain.
    // laterPose_ is a bare pointer, so its text must stay alive until then.
    laterAfter_ = reaction.holdSeconds / 2;
    lastReaction_ = reaction.name;
    bounce();
}

void Character::holdPose(const char* image, double seconds) {
    pose_->setImage(image);
    holdLeft_ = seconds;
    // Drops a second pose still due from an earlier reaction, which would otherwise replace this
    // image.
    laterPose_ = nullptr;
}

void Character::bounce() {
    if (!kitchen::grownupSettings().calmMotion) bounceLeft_ = kBounceSeconds;
}

void Character::tick(float dt) {
    // Hidden, it keeps its time: what it does goes on under the cover, as the station does.
    setVisible(!(covered_ && covered_()));
    // Read again each frame, so a changed setting takes effect during an entrance too.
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
    bounceLeft_ = std::max(0.0, bounceLeft_ - dt);
    if (holdLeft_ > 0.0) {
        holdLeft_ -= dt;
        if (laterPose_ != nullptr && holdLeft_ <= laterAfter_) {
            pose_->setImage(laterPose_);
            laterPose_ = nullptr;
        }
        // Comes after the later pose, so a long frame that passes both moments still ends on the
        // idle picture.
        if (holdLeft_ <= 0.0) pose_->setImage(idleImage_);
    }
    move();
}

void Character::arrive() {
    entering_ = false;
    arrived_ = true;
    // Clears what is left of the fade and the waddle; move() does not touch opacity, nor the tilt
    // once the entrance is over.
    setOpacity(255);
    setRotation(0);
    if (onArrived_) {
        // Called once: what it starts may set another.
        auto then = std::move(onArrived_);
        // A moved-from std::function has no guaranteed state, so it is emptied explicitly before
        // the call.
        onArrived_ = nullptr;
        then();
    }
}

void Character::move() {
    if (calm_ || !entering_) {
        setPosition(at_);
    } else {
        const double t = easeOut(std::min(1.0, entered_ / entrySeconds_));
        setPosition(from_ + (at_ - from_) * static_cast<float>(t));
        // Tilts 4 degrees to one side at 0.15 seconds, is upright at 0.3 and tilts 4 degrees to
        // the other side at 0.45.
        setRotation(static_cast<float>(kWaddleDegrees * engine::sin(kPi * entered_ / kStepSeconds)));
    }
    double stretch = 0.0;
    if (!calm_) {
        stretch = kBreathStretch * engine::sin(2.0 * kPi * idleClock_ / kBreathSeconds);
        // Up, then a smaller squash, then still.
        const double bounced = 1.0 - bounceLeft_ / kBounceSeconds;
        // The last factor fades the wave: a quarter of the way through it adds 0.1 * 0.75 = 0.075,
        // at three quarters it takes off 0.1 * 0.25 = 0.025.
        if (bounceLeft_ > 0.0) stretch += kBounceStretch * engine::sin(2.0 * kPi * bounced) * (1.0 - bounced);
    }
    // Width gives up half of what height gains: a stretch of 0.1 makes it 1.1 times as tall and
    // 0.95 times as wide.
    setScaleX(restScaleX_ * static_cast<float>(1.0 - stretch / 2));
    setScaleY(restScaleY_ * static_cast<float>(1.0 + stretch));
}

// Lists each child before its own descendants; root itself is not tested.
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
