/*
 * Picks the chef's mood for a deed from what was remembered before it, and separately works out
 * the memory that follows. Both functions only compute, so the caller must give chefMood the old
 * memory and then store what remember returns.
 */
#include "screens/assembly/chef_answers.h"

namespace assembly {

namespace {

// The family must be 0 to 31, as a shift outside the 32 bits is undefined.
std::uint32_t bitOf(int family) {
    return std::uint32_t{1} << static_cast<unsigned>(family);
}

int runAfter(const ChefMemory& before, int family) {
    return before.lastFamily == family ? before.sameFamilyRun + 1 : 1;
}

}  // namespace

ChefMood chefMood(const ChefMemory& before, const Done& done) {
    switch (done.deed) {
        case Deed::PieceLaid:
            // The piece being laid counts: after a run of 2 the same family makes 3, while another
            // family makes 1. This test comes first, so a full run wins over the other moods.
            if (runAfter(before, done.choice) % kOddToppingRun == 0) return ChefMood::Ooh;
            // Something new on the pizza is a treat; more of the same is fine.
            return (before.familiesLaid & bitOf(done.choice)) == 0 ? ChefMood::Love : ChefMood::Fine;
        case Deed::HairChosen:
            return before.hairsChosen == 0 ? ChefMood::Love : ChefMood::Fine;
        case Deed::MouthChosen:
            // Every choice after the first changes the mouth.
            if (before.mouthsChosen > 0 && before.mouthsChosen % kOddMouthChanges == 0) return ChefMood::Ooh;
            return before.mouthsChosen == 0 ? ChefMood::Love : ChefMood::Fine;
        case Deed::Baked:
        case Deed::Grated:
            return ChefMood::Love;
    }
    return ChefMood::Fine;
}

ChefMemory remember(ChefMemory before, const Done& done) {
    switch (done.deed) {
        case Deed::PieceLaid:
            before.sameFamilyRun = runAfter(before, done.choice);
            before.lastFamily = done.choice;
            before.familiesLaid |= bitOf(done.choice);
            break;
        case Deed::HairChosen:
            ++before.hairsChosen;
            break;
        case Deed::MouthChosen:
            ++before.mouthsChosen;
            break;
        case Deed::Baked:
        case Deed::Grated:
            break;
    }
    return before;
}

}  // namespace assembly
