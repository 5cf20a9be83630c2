#pragma once
// What the little chef thinks of each thing the child does at the assembly station: love, fine, or a
// funny "ooh" at an odd choice (the same topping ten times in a row, a mouth changed five times). A pure
// rule of what was done so far, apart from the chef's pictures and sounds; never a failure.

#include <cstdint>

namespace assembly {

// Something the child did that the chef answers.
enum class Deed { PieceLaid, HairChosen, MouthChosen, Baked, Grated };

struct Done {
    Deed deed;
    // A piece's family (the cheeses, then the vegetables), or a hair's or mouth's number; 0 otherwise.
    int choice = 0;
};

enum class ChefMood { Love, Fine, Ooh };

// What the chef remembers of the pizza so far.
struct ChefMemory {
    int lastFamily = -1;
    // Pieces of `lastFamily` laid one after another.
    int sameFamilyRun = 0;
    // One bit per family that has a piece on the pizza.
    std::uint32_t familiesLaid = 0;
    int hairsChosen = 0;
    int mouthsChosen = 0;
};

// How many pieces of one topping in a row, and how many changes of mouth, make the chef say "ooh".
constexpr int kOddToppingRun = 10;
constexpr int kOddMouthChanges = 5;

// The chef's answer to `done`, given what came before it.
ChefMood chefMood(const ChefMemory& before, const Done& done);
// `before` with `done` added.
ChefMemory remember(ChefMemory before, const Done& done);

}  // namespace assembly
