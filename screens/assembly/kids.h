#pragma once
// The finale's two children: once the photo is taken they come in from the sides of the table,
// look at the pizza and answer what was made, then stay and idle until Home; a tap on one makes it
// answer again. What they answer is a table of rules over what the child made; the variant, and
// the rare surprise of about one game in ten, come from the characters' own random stream.

#include "screens/assembly/part.h"
#include "screens/characters/character.h"

namespace assembly {

// What the children look at: the pizza and the table as the child left them.
struct Made {
    // Pieces laid in all, and of how many kinds (cheeses and vegetables).
    int pieces = 0;
    int kinds = 0;
    bool hair = false;
    bool mouth = false;
    bool grated = false;
    // Table items whose look the child changed.
    int tableLooks = 0;
};

// How a pizza strikes the children: each mood has its reaction, in two variants.
enum class Mood { Delight, FunnyFace, Pile, Plain };

// The first rule of the table that holds for `made`.
Mood moodFor(const Made& made);

class Pieces;
class DecorationPanel;
class Grater;
class Serving;
// What the parts of the station hold at the finale.
Made madeOf(const Pieces& pieces, const DecorationPanel& decoration, const Grater& grater, const Serving& serving);

class Kids : public Part {
public:
    using Part::Part;

    // The children come to the table to see `made`.
    void arrive(const Made& made);

    characters::Character* kid_left = nullptr;
    characters::Character* kid_right = nullptr;

private:
    // Both have arrived: a look at the pizza, then the answer of the left child, which the right
    // one joins.
    void lookAtPizza();
    void answerTap(int kid);
    // The reaction for `kid` (0 left, 1 right) now: the rare surprise at times, otherwise the
    // mood's variant `variant` (0 or 1).
    characters::Reaction reactionFor(int kid, int variant, bool rare) const;
    characters::Character* kid(int index) const { return index == 0 ? kid_left : kid_right; }

    Mood mood_ = Mood::Delight;
    // The variant each child showed last.
    int variant_[2] = {};
};

}  // namespace assembly
