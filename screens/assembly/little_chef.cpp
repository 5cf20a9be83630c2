#include "screens/assembly/little_chef.h"

#include <engine/action.h>
#include <engine/engine.h>

#include "screens/grownup_settings.h"

namespace assembly {

namespace {

// Its pictures, idle first; each answer has two variants.
const std::vector<std::string> kSheet = {"chef_idle.png",   "chef_love_1.png", "chef_love_2.png", "chef_fine_1.png",
                                         "chef_fine_2.png", "chef_ooh_1.png",  "chef_ooh_2.png"};

constexpr double kHoldSeconds = 1.2;
const characters::Reaction kReactions[3][2] = {
    {{"chef_love_1", "chef_love_1.png", "chef_mmm.mp3", kHoldSeconds},
     {"chef_love_2", "chef_love_2.png", "chef_mmm.mp3", kHoldSeconds}},
    {{"chef_fine_1", "chef_fine_1.png", "chef_hum.mp3", kHoldSeconds},
     {"chef_fine_2", "chef_fine_2.png", "chef_hum.mp3", kHoldSeconds}},
    {{"chef_ooh_1", "chef_ooh_1.png", "chef_ooh.mp3", kHoldSeconds},
     {"chef_ooh_2", "chef_ooh_2.png", "chef_ooh.mp3", kHoldSeconds}},
};

constexpr double kEntrySeconds = 0.3;
constexpr double kExitSeconds = 0.35;
// A child laying pieces quickly hears the chef now and then, not after every piece.
constexpr long long kFramesBetweenSounds = 60;

}  // namespace

void LittleChef::answer(const Done& done) {
    const ChefMood mood = chefMood(memory_, done);
    memory_ = remember(memory_, done);
    if (closed_) return;
    comeIn();
    react(mood);
}

void LittleChef::close() {
    closed_ = true;
    // The ad overlay comes over the table at once: no walk to watch.
    if (little_chef != nullptr) gone();
}

void LittleChef::comeIn() {
    if (little_chef == nullptr) {
        auto chef = characters::Character::create("little_chef", kSheet);
        kit_.stretch(*chef);
        little_chef = kit_.add(std::move(chef), kChefZ);
        little_chef->hideWhile([this] { return kit_.adCovers(); });
        little_chef->onTap([this] {
            comeIn();
            react(lastMood_);
        });
        little_chef->enter(kit_.designPoint(kComesFrom), kit_.designPoint(kStandsAt), kEntrySeconds);
    } else if (leaving_) {
        // Called back on its way out.
        leaving_ = false;
        little_chef->pose()->stopAllActions();
        little_chef->pose()->setOpacity(255);
        little_chef->onArrived(nullptr);
        kit_.stretch(*little_chef);
        little_chef->enter(little_chef->position(), kit_.designPoint(kStandsAt), kEntrySeconds);
    }
    little_chef->stopAllActions();
    little_chef->runAction(
        engine::sequence(engine::delay(kStaysSeconds + kHoldSeconds), engine::callBack([this] { leave(); })));
}

void LittleChef::react(ChefMood mood) {
    lastMood_ = mood;
    engine::Engine& engine = engine::Engine::get();
    // Each kind of answer takes its two variants in turn: nothing is drawn from the characters' random
    // stream, so the children's choices at the finale stay what they would be without the chef.
    int& answered = answersOfMood_[static_cast<int>(mood)];
    characters::Reaction reaction = kReactions[static_cast<int>(mood)][answered++ % 2];
    const long long frame = static_cast<long long>(engine.frameCount());
    if (frame == lastSoundFrame_) {
        // Answers of one frame share the sound of its first (the chef plays one a frame).
        reaction.sound = lastSound_;
    } else if (frame - lastSoundFrame_ < kFramesBetweenSounds) {
        reaction.sound = nullptr;
    } else {
        lastSoundFrame_ = frame;
        lastSound_ = reaction.sound;
    }
    little_chef->react(reaction);
}

void LittleChef::leave() {
    leaving_ = true;
    little_chef->stopAllActions();
    if (kitchen::grownupSettings().calmMotion) {
        little_chef->pose()->runAction(
            engine::sequence(engine::fadeTo(kExitSeconds, 0), engine::callBack([this] { gone(); })));
    } else {
        little_chef->onArrived([this] { gone(); });
        kit_.stretch(*little_chef);
        little_chef->enter(little_chef->position(), kit_.designPoint(kComesFrom), kExitSeconds);
    }
}

void LittleChef::gone() {
    little_chef->removeFromParent();
    little_chef = nullptr;
    leaving_ = false;
}

}  // namespace assembly
