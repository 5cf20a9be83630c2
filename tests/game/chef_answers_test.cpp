// The little chef's rule: what it thinks of each thing done, given what came before.
#include "screens/assembly/chef_answers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using assembly::ChefMood;
using assembly::Deed;
using assembly::Done;

// The chef's answers to `deeds`, one after another.
std::vector<ChefMood> answersTo(const std::vector<Done>& deeds) {
    assembly::ChefMemory memory;
    std::vector<ChefMood> moods;
    for (const Done& done : deeds) {
        moods.push_back(assembly::chefMood(memory, done));
        memory = assembly::remember(memory, done);
    }
    return moods;
}

std::vector<Done> repeated(Done done, int times) {
    return std::vector<Done>(static_cast<std::size_t>(times), done);
}

TEST(ChefAnswers, NewToppingsAreLovedMoreOfTheSameIsFine) {
    const auto moods =
        answersTo({{Deed::PieceLaid, 0}, {Deed::PieceLaid, 0}, {Deed::PieceLaid, 7}, {Deed::PieceLaid, 0}});
    EXPECT_EQ(moods, (std::vector<ChefMood>{ChefMood::Love, ChefMood::Fine, ChefMood::Love, ChefMood::Fine}));
}

TEST(ChefAnswers, TheTenthOfOneToppingInARowIsFunnyAndAnotherToppingStartsTheCountAgain) {
    std::vector<Done> deeds = repeated({Deed::PieceLaid, 3}, 20);
    auto moods = answersTo(deeds);
    for (int i = 0; i < 20; ++i) {
        const ChefMood expected = i == 0 ? ChefMood::Love : (i == 9 || i == 19) ? ChefMood::Ooh : ChefMood::Fine;
        EXPECT_EQ(moods[i], expected) << "piece " << i + 1;
    }
    // Nine, another topping, nine more: never ten in a row. A hair between them keeps the run.
    deeds = repeated({Deed::PieceLaid, 3}, 9);
    deeds.push_back({Deed::PieceLaid, 4});
    for (const Done& done : repeated({Deed::PieceLaid, 3}, 9)) deeds.push_back(done);
    deeds.push_back({Deed::HairChosen, 2});
    deeds.push_back({Deed::PieceLaid, 3});
    moods = answersTo(deeds);
    for (std::size_t i = 0; i + 1 < moods.size(); ++i) EXPECT_NE(moods[i], ChefMood::Ooh) << "deed " << i + 1;
    EXPECT_EQ(moods.back(), ChefMood::Ooh) << "the tenth in a row, the hair aside";
}

TEST(ChefAnswers, TheFifthChangeOfMouthIsFunnyHairChangesAreFine) {
    const auto mouths = answersTo(repeated({Deed::MouthChosen, 1}, 11));
    for (int i = 0; i < 11; ++i) {
        // The first choice is no change; the sixth and the eleventh make five and ten changes.
        const ChefMood expected = i == 0 ? ChefMood::Love : (i == 5 || i == 10) ? ChefMood::Ooh : ChefMood::Fine;
        EXPECT_EQ(mouths[i], expected) << "mouth " << i + 1;
    }
    const auto hairs = answersTo(repeated({Deed::HairChosen, 1}, 8));
    EXPECT_EQ(hairs.front(), ChefMood::Love);
    for (std::size_t i = 1; i < hairs.size(); ++i) EXPECT_EQ(hairs[i], ChefMood::Fine);
}

TEST(ChefAnswers, TheBakeAndTheGratingAreLovedWhateverCameBefore) {
    std::vector<Done> deeds = repeated({Deed::MouthChosen, 1}, 5);
    deeds.push_back({Deed::Baked});
    deeds.push_back({Deed::Grated});
    const auto moods = answersTo(deeds);
    EXPECT_EQ(moods[5], ChefMood::Love);
    EXPECT_EQ(moods[6], ChefMood::Love);
}

}  // namespace
