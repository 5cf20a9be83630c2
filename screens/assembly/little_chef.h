#pragma once
// The little chef: a small character who comes in at the station's free top-left corner to answer
// each piece laid, each hair and mouth chosen, the bake and the grating at once, then goes again
// after a quiet spell. It answers nothing from the serving stage on, where the children take over,
// and it is hidden while the ad overlay covers the station.

#include <engine/geometry.h>

#include "screens/assembly/chef_answers.h"
#include "screens/assembly/part.h"
#include "screens/characters/character.h"

namespace assembly {

class LittleChef : public Part {
public:
    using Part::Part;

    // Where it stands and where it comes in from (design points); no control reaches that corner.
    static constexpr engine::Vec2 kStandsAt = {100, 880};
    static constexpr engine::Vec2 kComesFrom = {-120, 880};
    // Over everything of the station, under the pointing hand and the ad overlay.
    static constexpr int kChefZ = 3000000;
    // Quiet seconds after its last answer before it goes.
    static constexpr double kStaysSeconds = 1.5;

    // Answers `done` (and remembers it), coming in first when it is away.
    void answer(const Done& done);
    // The serving stage: it is gone, and answers no more.
    void close();

    // Null while it is away.
    characters::Character* little_chef = nullptr;

private:
    void comeIn();
    void react(ChefMood mood);
    void leave();
    void gone();

    ChefMemory memory_;
    ChefMood lastMood_ = ChefMood::Love;
    bool closed_ = false;
    bool leaving_ = false;
    // The frame of its last sound: answers in quick succession share one.
    long long lastSoundFrame_ = -1000000;
    const char* lastSound_ = nullptr;
    // Answers given so far of each kind, by ChefMood.
    int answersOfMood_[3] = {};
};

}  // namespace assembly
