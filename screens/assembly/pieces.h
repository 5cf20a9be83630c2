#pragma once
// Cheese and vegetable pieces: a chosen cheese plate or vegetable icon, then a touch on the
// pizza lays the lowest-numbered piece of that kind under the finger.

#include <engine/particles.h>
#include <engine/sprite.h>

#include "screens/assembly/part.h"

namespace assembly {

class Pieces : public Part {
public:
    using Part::Part;

    // Pieces are numbered 1 to 50 (index 0 is piece 1); 1 to 32 lie on the pizza's spots.
    static constexpr int kPiecesPerFamily = 50;
    static constexpr int kPieceSpots = 32;
    // Where piece n of every family lies on the pizza (design points; index 0 is spot 1).
    static constexpr engine::Vec2 kPieceSpotPoints[kPieceSpots] = {
        {323.10f, 345.27f}, {391.99f, 365.24f}, {448.89f, 327.30f}, {469.86f, 264.41f}, {450.89f, 192.52f},
        {386.00f, 170.56f}, {322.10f, 187.53f}, {283.17f, 236.45f}, {273.18f, 302.34f}, {369.02f, 296.35f},
        {398.97f, 253.42f}, {327.09f, 261.41f}, {356.05f, 234.46f}, {320.10f, 302.34f}, {355.05f, 326.31f},
        {408.96f, 320.31f}, {391.99f, 211.49f}, {431.92f, 237.45f}, {426.93f, 288.37f}, {349.06f, 159.58f},
        {289.16f, 188.53f}, {254.21f, 261.41f}, {282.17f, 340.28f}, {349.06f, 376.22f}, {426.93f, 364.24f},
        {477.85f, 308.33f}, {484.83f, 235.45f}, {416.95f, 152.59f}, {364.03f, 149.60f}, {295.15f, 275.39f},
        {328.09f, 225.47f}, {351.05f, 204.51f},
    };
    static constexpr int kCheeseCount = 5;
    static constexpr int kVegetableCount = 10;
    using PieceFamily = engine::Sprite* [kPiecesPerFamily];

    // Building, in the screen's drawing order: the plates and cheese pieces, the vegetable icons
    // (the panel's items of its vegetables tab), the vegetable pieces.
    void buildCheese();
    void buildIcons();
    void buildVegetables();

    // Stage entries: the cheese stage shows a fresh set of plates; the toppings stage hides them;
    // the oven hides the icons.
    void openCheese();
    void closeCheese();
    void hideIcons();

    // A touch, answered while the cheese stage is open; true when it laid a piece.
    bool pressCheese(engine::Vec2 at);
    // A touch while the vegetables tab is open; true when it laid a piece.
    bool pressVegetables(engine::Vec2 at);
    // How many pieces of family `family` lie on the pizza: the cheeses first (0 to 4, cheddar,
    // fontina, mozarella, buratta, ricotta), then the vegetables in icon order (5 to 14).
    int laid(int family) const;
    static constexpr int kFamilyCount = kCheeseCount + kVegetableCount;
    // Vegetable icon `index` (0 to 9, in icon order).
    engine::Sprite* icon(int index) const;

    // The cheese plates' controls.
    engine::Sprite* plate(int cheese) const;
    bool plateFree(int cheese) const { return !cheeseChosen_[cheese]; }
    void chooseCheese(int cheese);

    // The numbers are the ones the tests and logs know.
    enum class CheeseStep { NotBegun = 0, Open = 1, Closed = 10 };
    // The cheese stage is under way.
    bool cheeseOpen() const { return cheeseStep_ == CheeseStep::Open; }
    // A cheese plate has been chosen.
    bool cheeseChosen() const;

    engine::Sprite* buratta_plate = nullptr;
    engine::Sprite* cheddar_plate = nullptr;
    engine::Sprite* fontina_plate = nullptr;
    engine::Sprite* mozarella_plate = nullptr;
    engine::Sprite* ricotta_plate = nullptr;
    engine::Sprite* artichoke_icon = nullptr;
    engine::Sprite* green_pepper_icon = nullptr;
    engine::Sprite* mushroom_icon = nullptr;
    engine::Sprite* onion_icon = nullptr;
    engine::Sprite* pineapple_icon = nullptr;
    engine::Sprite* red_onion_icon = nullptr;
    engine::Sprite* red_pepper_icon = nullptr;
    engine::Sprite* spinach_icon = nullptr;
    engine::Sprite* tomato_icon = nullptr;
    engine::Sprite* yellow_pepper_icon = nullptr;
    PieceFamily cheddar_pieces = {};
    PieceFamily fontina_pieces = {};
    PieceFamily mozarella_pieces = {};
    PieceFamily buratta_pieces = {};
    PieceFamily ricotta_pieces = {};
    PieceFamily artichoke_pieces = {};
    PieceFamily green_pepper_pieces = {};
    PieceFamily mushroom_pieces = {};
    PieceFamily onion_pieces = {};
    PieceFamily pineapple_pieces = {};
    PieceFamily red_onion_pieces = {};
    PieceFamily red_pepper_pieces = {};
    PieceFamily spinach_pieces = {};
    PieceFamily tomato_pieces = {};
    PieceFamily yellow_pepper_pieces = {};
    // The latest effect of each kind; earlier ones stay in the layer.
    engine::ParticleEmitter* cheese_sparkle = nullptr;
    engine::ParticleEmitter* topping_sparkle = nullptr;

private:
    void buildFamily(PieceFamily Pieces::*family, const char* name, const char* image);
    void chooseVegetable(int vegetable);
    bool layPiece(PieceFamily& family, engine::Vec2 at, int familyIndex);

    CheeseStep cheeseStep_ = CheeseStep::NotBegun;
    // Cheddar, fontina, mozarella, buratta, ricotta: at most one is chosen.
    bool cheeseChosen_[kCheeseCount] = {};
    // One per vegetable in icon order: at most one is chosen.
    bool vegetableChosen_[kVegetableCount] = {};
};

}  // namespace assembly
