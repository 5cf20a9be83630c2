#include "screens/assembly/kids.h"

#include <engine/engine.h>

#include <string>
#include <vector>

#include "screens/assembly/decoration_panel.h"
#include "screens/assembly/grater.h"
#include "screens/assembly/pieces.h"
#include "screens/assembly/serving.h"

namespace assembly {

namespace {

using characters::Character;
using engine::Vec2;

// Above the table items and the pieces, under the stars (500) and the grated cheese.
constexpr int kKidsZ = 450;
// They stand behind the table, anchored at the bottom on its rail, clear of Home and More.
constexpr float kRail = 506;
struct KidRow {
    Character* Kids::*member;
    const char* name;
    const char* idle;
    const char* look;
    Vec2 from;
    Vec2 at;
};
const KidRow kKids[2] = {
    {&Kids::kid_left, "kid_left", "Kid_Boy_Idle.png", "Kid_Boy_Look.png", {-110, kRail}, {220, kRail}},
    {&Kids::kid_right, "kid_right", "Kid_Girl_Idle.png", "Kid_Girl_Look.png", {878, kRail}, {540, kRail}},
};
constexpr double kEntrySeconds = 1.0;
constexpr double kLookSeconds = 0.5;
// The right child joins in a moment after the left one answers.
constexpr double kJoinSeconds = 0.2;
constexpr std::uint32_t kRareOneIn = 10;

// One reaction of both children: its trace name, each child's pose (left, right), the pose each
// turns to for the second half of the hold (or none), its sound, how long it is held.
struct KidsReaction {
    const char* name;
    const char* pose[2];
    const char* later[2];
    const char* sound;
    double holdSeconds;
};

// By mood, in Mood's order, two variants each.
const KidsReaction kReactions[4][2] = {
    {{"delight_1", {"Kid_Boy_Delight_1.png", "Kid_Girl_Delight_1.png"}, {}, "Kid_Mmm.mp3", 2.0},
     {"delight_2", {"Kid_Boy_Delight_2.png", "Kid_Girl_Delight_2.png"}, {}, "Kid_Mmm.mp3", 2.0}},
    {{"funny_face_1", {"Kid_Boy_Laugh_1.png", "Kid_Girl_Laugh_1.png"}, {}, "Kid_Giggle.mp3", 2.0},
     {"funny_face_2", {"Kid_Boy_Laugh_2.png", "Kid_Girl_Laugh_2.png"}, {}, "Kid_Giggle.mp3", 2.0}},
    {{"surprise_1", {"Kid_Boy_Surprise_1.png", "Kid_Girl_Surprise_1.png"}, {}, "Kid_Gasp_Ooh.mp3", 2.0},
     {"surprise_2", {"Kid_Boy_Surprise_2.png", "Kid_Girl_Surprise_2.png"}, {}, "Kid_Gasp_Ooh.mp3", 2.0}},
    {{"puzzled_then_happy_1",
      {"Kid_Boy_Puzzled_1.png", "Kid_Girl_Puzzled_1.png"},
      {"Kid_Boy_Happy.png", "Kid_Girl_Happy.png"},
      "Kid_Slide_Whistle.mp3",
      2.6},
     {"puzzled_then_happy_2",
      {"Kid_Boy_Puzzled_2.png", "Kid_Girl_Puzzled_2.png"},
      {"Kid_Boy_Happy.png", "Kid_Girl_Happy.png"},
      "Kid_Slide_Whistle.mp3",
      2.6}},
};
const KidsReaction kRare = {"rare_heart_eyes", {"Kid_Boy_Rare.png", "Kid_Girl_Rare.png"}, {}, "Kid_Wow.mp3", 2.6};

// What makes a pizza strike them so, tried in order; a pizza no rule takes is a plain one.
constexpr int kPile = 16;
constexpr int kManyKinds = 6;
constexpr int kSomePieces = 3;
constexpr int kFullTable = Serving::kItemCount;
struct MoodRule {
    Mood mood;
    bool (*holds)(const Made&);
};
const MoodRule kMoodRules[] = {
    {Mood::FunnyFace, [](const Made& m) { return m.hair && m.mouth; }},
    {Mood::Pile, [](const Made& m) { return m.pieces >= kPile || m.kinds >= kManyKinds; }},
    {Mood::Delight,
     [](const Made& m) {
         return (m.grated && m.tableLooks >= kFullTable) || m.pieces >= kSomePieces || m.hair || m.mouth;
     }},
};

// Every picture a child may show, idle first.
std::vector<std::string> sheetOf(int kid) {
    std::vector<std::string> sheet = {kKids[kid].idle, kKids[kid].look, kRare.pose[kid]};
    for (const auto& variants : kReactions) {
        for (const KidsReaction& reaction : variants) {
            sheet.emplace_back(reaction.pose[kid]);
            if (reaction.later[kid] != nullptr) sheet.emplace_back(reaction.later[kid]);
        }
    }
    return sheet;
}

bool rareNow() {
    return engine::Engine::get().characterRandom().next() % kRareOneIn == 0;
}

}  // namespace

Mood moodFor(const Made& made) {
    for (const MoodRule& rule : kMoodRules) {
        if (rule.holds(made)) return rule.mood;
    }
    return Mood::Plain;
}

void Kids::arrive(const Made& made) {
    mood_ = moodFor(made);
    for (int index = 0; index < 2; ++index) {
        const KidRow& row = kKids[index];
        auto child = Character::create(row.name, sheetOf(index));
        child->setAnchor({0.5f, 0.0f});
        kit_.stretch(*child);
        child->hideWhile([this] { return kit_.adCovers(); });
        child->onTap([this, index] { answerTap(index); });
        Character* added = kit_.add(std::move(child), kKidsZ);
        this->*row.member = added;
        added->enter(kit_.designPoint(row.from), kit_.designPoint(row.at), kEntrySeconds);
    }
    kid_left->onArrived([this] { lookAtPizza(); });
}

void Kids::lookAtPizza() {
    const bool rare = rareNow();
    const int variant = static_cast<int>(engine::Engine::get().characterRandom().next() % 2);
    variant_[0] = variant_[1] = variant;
    kid_left->holdPose(kKids[0].look, kLookSeconds);
    kid_right->holdPose(kKids[1].look, kLookSeconds);
    const characters::Reaction left = reactionFor(0, variant, rare);
    const characters::Reaction right = reactionFor(1, variant, rare);
    Character* leftKid = kid_left;
    Character* rightKid = kid_right;
    kid_left->runAction(
        engine::sequence(engine::delay(kLookSeconds), engine::callBack([leftKid, left] { leftKid->react(left); })));
    kid_right->runAction(engine::sequence(engine::delay(kLookSeconds + kJoinSeconds),
                                          engine::callBack([rightKid, right] { rightKid->join(right); })));
}

void Kids::answerTap(int index) {
    const bool rare = rareNow();
    variant_[index] = 1 - variant_[index];
    kid(index)->react(reactionFor(index, variant_[index], rare));
}

characters::Reaction Kids::reactionFor(int index, int variant, bool rare) const {
    const KidsReaction& row = rare ? kRare : kReactions[static_cast<int>(mood_)][variant];
    return {row.name, row.pose[index], row.sound, row.holdSeconds, row.later[index]};
}

Made madeOf(const Pieces& pieces, const DecorationPanel& decoration, const Grater& grater, const Serving& serving) {
    Made made;
    for (int family = 0; family < Pieces::kFamilyCount; ++family) {
        const int laid = pieces.laid(family);
        made.pieces += laid;
        made.kinds += laid > 0 ? 1 : 0;
    }
    made.hair = decoration.hair->visible();
    made.mouth = decoration.mouth->visible();
    // The grated cheese grows from nothing once the grating starts.
    made.grated = grater.grated_cheese->scaleX() > 0;
    for (int item = 0; item < Serving::kItemCount; ++item) made.tableLooks += serving.look(item) != 0 ? 1 : 0;
    return made;
}

}  // namespace assembly
