/*
 * Lets the player choose a cheese or a vegetable and lay pieces of it by touching the pizza. Two
 * tables tie each kind to its sprites, and their row numbers serve as indexes for choosing,
 * laying, counting and reporting. All pieces exist from the start, transparent; layPiece() only
 * makes one opaque and raises it, and laid() counts the opaque ones. The build methods must
 * therefore run before any touch or count. Cheese touches also need openCheese() first, while
 * vegetable touches are not gated here and rely on the caller.
 */
#include "screens/assembly/pieces.h"

#include <string>

#include "screens/controls.h"
#include "screens/globals.h"
#include "screens/inventory.h"

namespace assembly {

namespace {

using engine::Sprite;
using engine::Vec2;
using Row = kitchen::InventoryRow<Pieces>;

// In building order; the cheese stage builds them again, shown.
const Row kPlates[] = {
    {&Pieces::buratta_plate, "buratta_plate", "Buratta_Plate.png", {592.66f, 414.16f}, 0, 1.0f, false},
    {&Pieces::cheddar_plate, "cheddar_plate", "Cheddar_Plate.png", {97.47f, 346.27f}, 0, 1.0f, false},
    {&Pieces::fontina_plate, "fontina_plate", "Fontina_Plate.png", {120.43f, 136.62f}, 0, 1.0f, false},
    {&Pieces::mozarella_plate, "mozarella_plate", "Mozarella_Plate.png", {688.50f, 247.43f}, 0, 1.0f, false},
    {&Pieces::ricotta_plate, "ricotta_plate", "Ricotta_plate.png", {586.67f, 103.67f}, 0, 1.0f, false},
};

constexpr Vec2 kIconHome = {1000, 55.75f};

const Row kIcons[] = {
    {&Pieces::artichoke_icon, "artichoke_icon", "Artichoke_Hearts.png", kIconHome},
    {&Pieces::green_pepper_icon, "green_pepper_icon", "Green_Peepers.png", kIconHome},
    {&Pieces::mushroom_icon, "mushroom_icon", "Mushrooms.png", kIconHome},
    {&Pieces::onion_icon, "onion_icon", "Onion.png", kIconHome},
    {&Pieces::pineapple_icon, "pineapple_icon", "Pineapple.png", kIconHome},
    {&Pieces::red_onion_icon, "red_onion_icon", "Red_Onion.png", kIconHome},
    {&Pieces::red_pepper_icon, "red_pepper_icon", "Red_Peppers.png", kIconHome},
    {&Pieces::spinach_icon, "spinach_icon", "Spinach.png", kIconHome},
    {&Pieces::tomato_icon, "tomato_icon", "Tomato.png", kIconHome},
    {&Pieces::yellow_pepper_icon, "yellow_pepper_icon", "Yellow_Peppers.png", kIconHome},
};

constexpr Vec2 kUnusedPiecePlace = {20000, 20000};

// How a laid piece is logged.
enum class LaidLog { Cheddar, Fontina, Plain };

// The five cheeses in check order.
struct CheeseRow {
    // Names the member, not a sprite, so each use reads its present value: after openCheese()
    // builds the plates again, the same row leads to the new plate.
    Sprite* Pieces::*plate;
    Pieces::PieceFamily Pieces::*pieces;
    const char* name;
    const char* image;
    const char* chosenLog;
    LaidLog laidLog;
};

// The row number is also the index into cheeseChosen_ and the family number that laid() takes and
// layPiece() reports, so a new order here changes what those numbers mean.
const CheeseRow kCheeses[Pieces::kCheeseCount] = {
    {&Pieces::cheddar_plate, &Pieces::cheddar_pieces, "cheddar_pieces", "C_01.png", "Plate_Mix1", LaidLog::Cheddar},
    {&Pieces::fontina_plate, &Pieces::fontina_pieces, "fontina_pieces", "F_01.png", "Plate_Mix2", LaidLog::Fontina},
    {&Pieces::mozarella_plate, &Pieces::mozarella_pieces, "mozarella_pieces", "M_01.png", "Plate_Mix2", LaidLog::Plain},
    {&Pieces::buratta_plate, &Pieces::buratta_pieces, "buratta_pieces", "B_01.png", "Plate_Mix2", LaidLog::Plain},
    {&Pieces::ricotta_plate, &Pieces::ricotta_pieces, "ricotta_pieces", "R_01.png", "Plate_Mix2", LaidLog::Plain},
};

// The ten vegetables in icon order.
struct VegetableRow {
    Sprite* Pieces::*icon;
    Pieces::PieceFamily Pieces::*pieces;
    const char* name;
    const char* image;
};

// Rows here are families 5 to 14: mushroom, row 2, is family 7. The order also decides which
// vegetable pressVegetables() tries first.
const VegetableRow kVegetables[Pieces::kVegetableCount] = {
    {&Pieces::artichoke_icon, &Pieces::artichoke_pieces, "artichoke_pieces", "Artichoke_Hearts_Use.png"},
    {&Pieces::green_pepper_icon, &Pieces::green_pepper_pieces, "green_pepper_pieces", "Green_Peepers_Use.png"},
    {&Pieces::mushroom_icon, &Pieces::mushroom_pieces, "mushroom_pieces", "Mushrooms_Use.png"},
    {&Pieces::onion_icon, &Pieces::onion_pieces, "onion_pieces", "Onion_Use.png"},
    {&Pieces::pineapple_icon, &Pieces::pineapple_pieces, "pineapple_pieces", "Pineapple_Use.png"},
    {&Pieces::red_onion_icon, &Pieces::red_onion_pieces, "red_onion_pieces", "Red_Onion_Use.png"},
    {&Pieces::red_pepper_icon, &Pieces::red_pepper_pieces, "red_pepper_pieces", "Red_Peppers_Use.png"},
    {&Pieces::spinach_icon, &Pieces::spinach_pieces, "spinach_pieces", "Spinach_Use.png"},
    {&Pieces::tomato_icon, &Pieces::tomato_pieces, "tomato_pieces", "Tomato_Use.png"},
    {&Pieces::yellow_pepper_icon, &Pieces::yellow_pepper_pieces, "yellow_pepper_pieces", "Yellow_Peppers_Use.png"},
};

// Marks item `index` of `count` as the only one chosen, shown dimmed.
template <class NodeOf>
void chooseOnly(bool* chosen, int count, int index, NodeOf node) {
    // One pass both sets the new choice and clears the old, which keeps at most one flag true. The
    // callers that look for the chosen kind depend on that.
    for (int other = 0; other < count; ++other) {
        node(other)->setOpacity(other == index ? 150 : 255);
        chosen[other] = other == index;
    }
}

// plateFree() is false for the chosen plate, so touching it again is left to layPiece() and does
// not replay the choice.
const kitchen::ControlFamily<Pieces> kPlateControls = {Pieces::kCheeseCount, &Pieces::plate, &Pieces::plateFree,
                                                       &Pieces::chooseCheese};

}  // namespace

void Pieces::buildCheese() {
    kit_.build(*this, kPlates);
    // The cheese families are built in check order.
    for (const CheeseRow& row : kCheeses) buildFamily(row.pieces, row.name, row.image);
}

void Pieces::buildIcons() {
    kit_.build(*this, kIcons);
}

void Pieces::buildVegetables() {
    for (const VegetableRow& row : kVegetables) buildFamily(row.pieces, row.name, row.image);
}

// Every piece waits transparent; the unused ones far off the canvas.
void Pieces::buildFamily(PieceFamily Pieces::*family, const char* name, const char* image) {
    // The 32 spots serve indexes 0 to 31; the other 18 pieces, 32 to 49, all go to the unused
    // place, out of reach of a touch on the pizza.
    kit_.build(*this, kitchen::FamilyRow<Pieces, kPiecesPerFamily>{family, name, image, kPieceSpotPoints, kPieceSpots,
                                                                   kUnusedPiecePlace, 1.0f, 0});
}

void Pieces::openCheese() {
    cheeseStep_ = CheeseStep::Open;
    // A fresh set of plates, shown; the first set stays hidden for good.
    for (engine::Node* shown : kit_.build(*this, kPlates)) shown->setVisible(true);
}

void Pieces::closeCheese() {
    cheeseStep_ = CheeseStep::Closed;
    // The plate members now point to the set made by openCheese(), so that is the set hidden here.
    for (const CheeseRow& row : kCheeses) (this->*row.plate)->setVisible(false);
}

void Pieces::hideIcons() {
    for (const VegetableRow& row : kVegetables) (this->*row.icon)->setVisible(false);
}

int Pieces::laid(int family) const {
    // Family must be 0 to 14. Below 5 it is a cheese row; from 5 on the cheeses are taken off, so
    // 7 reads vegetable row 2, the mushrooms.
    const PieceFamily& pieces =
        family < kCheeseCount ? this->*kCheeses[family].pieces : this->*kVegetables[family - kCheeseCount].pieces;
    // Opacity is the only record of a laid piece: setting one to exactly 255 anywhere else would
    // raise this count, and fading a laid one would lower it.
    int count = 0;
    // Every piece waits transparent until it is laid.
    for (const Sprite* piece : pieces) count += piece->opacity() == 255 ? 1 : 0;
    return count;
}

Sprite* Pieces::icon(int index) const {
    return this->*kVegetables[index].icon;
}

Sprite* Pieces::plate(int cheese) const {
    return this->*kCheeses[cheese].plate;
}

bool Pieces::pressCheese(Vec2 at) {
    if (cheeseStep_ != CheeseStep::Open) return false;
    engine::Engine::get().log().debug("1111");
    // Choosing comes before laying, so the loop below already sees a plate picked by this same
    // touch.
    kitchen::pressControls(*this, kPlateControls, at);
    for (int cheese = 0; cheese < kCheeseCount; ++cheese) {
        // At most one cheese is chosen, so the first one found settles the result. With none
        // chosen the touch lays nothing.
        if (cheeseChosen_[cheese]) return layPiece(this->*kCheeses[cheese].pieces, at, cheese);
    }
    return false;
}

bool Pieces::cheeseChosen() const {
    for (bool chosen : cheeseChosen_) {
        if (chosen) return true;
    }
    return false;
}

void Pieces::chooseCheese(int cheese) {
    kit_.playEffect("Button_Click.mp3", false);
    chooseOnly(cheeseChosen_, kCheeseCount, cheese, [this](int other) { return plate(other); });
    engine::Engine::get().log().debug("%s", kCheeses[cheese].chosenLog);
}

bool Pieces::pressVegetables(Vec2 at) {
    // Each vegetable in turn is chosen if its icon is hit, then lays if it is the chosen one.
    for (int vegetable = 0; vegetable < kVegetableCount; ++vegetable) {
        // Choosing here clears any other choice before its turn comes. With 5 chosen, a touch on
        // icon 2 makes 2 the only one that can lay; with 2 chosen and a touch on icon 5, 2 still
        // gets its try first, and 5 is chosen only if that lays nothing.
        if (!vegetableChosen_[vegetable] && kitchen::hits(icon(vegetable), at)) chooseVegetable(vegetable);
        if (vegetableChosen_[vegetable] &&
            layPiece(this->*kVegetables[vegetable].pieces, at, kCheeseCount + vegetable)) {
            return true;
        }
    }
    return false;
}

void Pieces::chooseVegetable(int vegetable) {
    kit_.playEffect("touch_4.mp3", false);
    chooseOnly(vegetableChosen_, kVegetableCount, vegetable, [this](int other) { return icon(other); });
}

// Lays the lowest-numbered piece of `family` under the touch; `familyIndex` counts the cheeses
// first, then the vegetables. Returns true when a piece was laid.
bool Pieces::layPiece(PieceFamily& family, Vec2 at, int familyIndex) {
    // A miss leaves before any sound, effect or report, so callers can try a family freely and go
    // by the result.
    const int index = kitchen::firstHit(family, at);
    if (index < 0) return false;
    Sprite* piece = family[index];
    const int number = index + 1;
    const bool cheese = familyIndex < kCheeseCount;
    engine::Log& log = engine::Engine::get().log();

    kit_.playEffect("Change_Sound.mp3", false);
    auto effect = engine::ParticleEmitter::create(cheese ? "sparkles (1).plist" : "slow_star.plist");
    effect->setPosition(piece->position());
    kit_.stretch(*effect, cheese ? 0.5f : 1.0f);
    effect->setName(cheese ? "cheese_sparkle" : "topping_sparkle");
    // The effect is moved into the layer, so the pointer that add() returns is the one to keep.
    // The member chosen below holds only the newest.
    engine::ParticleEmitter* added = kit_.add(std::move(effect), cheese ? 200 : 500);
    (cheese ? cheese_sparkle : topping_sparkle) = added;
    const LaidLog laidLog = cheese ? kCheeses[familyIndex].laidLog : LaidLog::Plain;
    if (cheese && laidLog == LaidLog::Cheddar) {
        // Neither value is a member of this class, and only cheddar sets them here: index 6 makes
        // both 7, and they keep it while other kinds are laid.
        pass_value = number;
        pass_chack = pass_value;
    }
    piece->setOpacity(255);
    // Taking a new top place for each piece draws it over those laid before, whatever its number
    // in the family.
    const int z = kit_.nextTopZ();
    piece->setZOrder(z);
    if (!cheese) {
        log.debug("var_111111---->>>%d", z);
    } else if (laidLog == LaidLog::Cheddar) {
        log.debug("var_1---->%d", z);
        log.debug("pass_value-->>>%d", pass_value);
    } else if (laidLog == LaidLog::Fontina) {
        log.debug("var_1---->%d", z);
        log.debug("quorb");
    } else {
        log.debug("quorb");
    }
    // Reported last, when the piece is already opaque, so a laid() call made in answer counts it.
    // The number is the family, not the piece: any mushroom reports 7.
    kit_.tell({Deed::PieceLaid, familyIndex});
    return true;
}

}  // namespace assembly
