// Assembly station. Sections, in order:
//   layout   - the inventory, the piece families and spots, the sauce region
//   dispatch - touch began's checks and gates, the Next step with each stage's entry work
//   sauce    - pick-up, painting, release
//   pieces   - cheese plates, vegetable icons, laying a piece
//   panel    - tabs, paging, hair and mouth
//   oven     - the oven start, red_method, the red button
//   grater   - the grater button and the grating chain
//   serving  - the four serving buttons
#include "screens/Add_Sauce_4_play_area.h"

#include <cstdio>
#include <string>

#include "screens/Loading_Ad_Screen.h"
#include "screens/Main_Screen.h"
#include "screens/globals.h"
#include "screens/inventory.h"

using engine::Sprite;
using engine::Vec2;
using Assembly = Add_Sauce_4_play_area;

namespace {

// ---- layout ----

using Row = kitchen::InventoryRow<Assembly>;

// Rows 2 to 9: the buttons and the oven's back, before the fire.
const Row kButtonsAndOven[] = {
    {&Assembly::back_button, "back_button", "Back_Button.png", {-200, 819.49f}},
    {&Assembly::next_button, "next_button", "Next_Buttton.png", {701, 819.49f}, 50000},
    {&Assembly::home_button, "home_button", "Home_Button.png", {1000, 819.49f}, 50000},
    {&Assembly::games_trailer_button, "games_trailer_button", "Games_Trailer_02.png", {-2000000, 768.58f}, 50000},
    {&Assembly::more_button, "more_button", "More (1).png", {-200, 546}, 50000, 0.9f},
    {&Assembly::next_button_low, "next_button_low", "Next_Button1.png", {1000, 95.68f}, 100, 0.8f},
    {&Assembly::oven, "oven", "Oven.png", {402.97f, 535.96f}, 1010, 1.0f, false},
    {&Assembly::oven_pizza, "oven_pizza", "Plate_Mix-.png", {407.96f, 503.01f}, 1010, 1.0f, false},
};

// Rows 11 to 15: over the fire.
const Row kOvenFrontAndDough[] = {
    {&Assembly::oven_door_open, "oven_door_open", "Oven_Open.png", {391.99f, 286.37f}, 1010, 1.0f, false},
    {&Assembly::oven_door_closed, "oven_door_closed", "Oven_Close.png", {404.97f, 513.00f}, 1010, 1.0f, false},
    {&Assembly::oven_button, "oven_button", "Red_Button.png", {640.58f, 409.17f}, 1010, 1.0f, false},
    {&Assembly::bowl, "bowl", "Bowl.png", {373.02f, 266.40f}},
    {&Assembly::pizza_dough, "pizza_dough", "Pizza_Dough.png", {373.02f, 266.40f}},
};

// Shared by the inventory row and touchEnded, so a released tool returns to exactly where it was
// built.
constexpr Vec2 kSauceToolHome = {630.59f, 94.69f};
const Row kSauceTool[] = {{&Assembly::sauce_tool, "sauce_tool", "Sauce_Use.png", kSauceToolHome}};

// Rows 18 to 22, in building order; stage 1 builds them again, shown.
const Row kCheesePlates[] = {
    {&Assembly::buratta_plate, "buratta_plate", "Buratta_Plate.png", {592.66f, 414.16f}, 0, 1.0f, false},
    {&Assembly::cheddar_plate, "cheddar_plate", "Cheddar_Plate.png", {97.47f, 346.27f}, 0, 1.0f, false},
    {&Assembly::fontina_plate, "fontina_plate", "Fontina_Plate.png", {120.43f, 136.62f}, 0, 1.0f, false},
    {&Assembly::mozarella_plate, "mozarella_plate", "Mozarella_Plate.png", {688.50f, 247.43f}, 0, 1.0f, false},
    {&Assembly::ricotta_plate, "ricotta_plate", "Ricotta_plate.png", {586.67f, 103.67f}, 0, 1.0f, false},
};

// All ten icons wait at this one point until showPage moves a page of them into the panel slots.
constexpr Vec2 kIconHome = {1000, 55.75f};

// Rows 28 to 45: the panel, the face and the vegetable icons.
const Row kPanel[] = {
    {&Assembly::vegetables_tab, "vegetables_tab", "Vegetables.png", {668.53f, 333.29f}, 0, 1.0f, false},
    {&Assembly::hair_tab, "hair_tab", "veg_1_tool.png", {116.44f, 371.23f}, 0, 0.8f, false},
    {&Assembly::mouth_tab, "mouth_tab", "veg_3_tool.png", {99.47f, 200}, 0, 0.8f, false},
    {&Assembly::panel, "panel", "Panel.png", {388.99f, 28.79f}, 0, 1.0f, false},
    {&Assembly::hair, "hair", "Hair_01.png", {371.02f, 210.50f}, 0, 1.0f, false},
    {&Assembly::mouth, "mouth", "Mouth_Use_01.png", {371.02f, 354}, 0, 1.0f, false},
    {&Assembly::artichoke_icon, "artichoke_icon", "Artichoke_Hearts.png", kIconHome},
    {&Assembly::green_pepper_icon, "green_pepper_icon", "Green_Peepers.png", kIconHome},
    {&Assembly::mushroom_icon, "mushroom_icon", "Mushrooms.png", kIconHome},
    {&Assembly::onion_icon, "onion_icon", "Onion.png", kIconHome},
    {&Assembly::pineapple_icon, "pineapple_icon", "Pineapple.png", kIconHome},
    {&Assembly::red_onion_icon, "red_onion_icon", "Red_Onion.png", kIconHome},
    {&Assembly::red_pepper_icon, "red_pepper_icon", "Red_Peppers.png", kIconHome},
    {&Assembly::spinach_icon, "spinach_icon", "Spinach.png", kIconHome},
    {&Assembly::tomato_icon, "tomato_icon", "Tomato.png", kIconHome},
    {&Assembly::yellow_pepper_icon, "yellow_pepper_icon", "Yellow_Peppers.png", kIconHome},
    {&Assembly::panel_back, "panel_back", "Back_Button.png", {-200, 49.76f}, 0, 0.8f},
    {&Assembly::panel_next, "panel_next", "Next_Buttton.png", {1000, 49.76f}, 0, 0.8f},
};

// Rows 58 to 70: the grater and the serving table.
const Row kGraterAndServing[] = {
    {&Assembly::grater_button, "grater_button", "Grater_Cheese_Button.png", {720, 314}, 100, 1.0f, false},
    {&Assembly::grated_cheese, "grated_cheese", "Grate.png", {379.01f, 269.40f}, 1000, 0.0f},
    {&Assembly::grater, "grater", "Grater_Cheese_Use.png", {600, 303.34f}, 5000, 1.0f, false},
    {&Assembly::cheese_block, "cheese_block", "Cheese_01.png", {468.86f, 303.34f}, 5000, 1.0f, false},
    {&Assembly::cheese_shreds, "cheese_shreds", "cheesee_01.png", {380, 297.35f}, 1000, 1.0f, false},
    {&Assembly::glass, "glass", "Glass_Drink_03.png", {1200, 399.19f}, 100},
    {&Assembly::napkin, "napkin", "Napkin_03.png", {1200, 145.60f}, 100},
    {&Assembly::straw, "straw", "Straw_03.png", {1200, 459.09f}, 100},
    {&Assembly::table_decoration, "table_decoration", "Decoration_03.png", {1200, 411.17f}, 100},
    {&Assembly::decoration_button, "decoration_button", "decorative-button.png", {-200, 398.19f}, 100, 0.7f},
    {&Assembly::glass_button, "glass_button", "glass-button.png", {-200, 285.37f}, 100, 0.7f},
    {&Assembly::napkin_button, "napkin_button", "napkin-button.png", {-200, 170}, 100, 0.7f},
    {&Assembly::straw_button, "straw_button", "Straw-button.png", {-200, 57.75f}, 100, 0.7f},
};

// Where each piece starts. buildFamily then moves the first kPieceSpots pieces to their spots, and
// any higher-numbered one stays out here, away from layPiece's hit test.
constexpr Vec2 kUnusedPiecePlace = {20000, 20000};

// ---- pieces ----

// The five cheeses in check order, with how a laid piece is logged.
enum class CheeseLog { Cheddar, Fontina, Plain };

// Ties a plate to its pieces through member pointers, so one loop can serve all five cheeses. A
// row's position is also its index in cheese_choice and its familyIndex in layPiece.
struct CheeseRow {
    Sprite* Assembly::*plate;
    Assembly::PieceFamily Assembly::*pieces;
    const char* name;
    const char* image;
    const char* chosenLog;
    CheeseLog laidLog;
};

// Reordering the rows changes which plate wins when two overlap, because cheeseChecks lets the
// later row replace the earlier one.
const CheeseRow kCheeses[] = {
    {&Assembly::cheddar_plate, &Assembly::cheddar_pieces, "cheddar_pieces", "C_01.png", "Plate_Mix1",
     CheeseLog::Cheddar},
    {&Assembly::fontina_plate, &Assembly::fontina_pieces, "fontina_pieces", "F_01.png", "Plate_Mix2",
     CheeseLog::Fontina},
    {&Assembly::mozarella_plate, &Assembly::mozarella_pieces, "mozarella_pieces", "M_01.png", "Plate_Mix2",
     CheeseLog::Plain},
    {&Assembly::buratta_plate, &Assembly::buratta_pieces, "buratta_pieces", "B_01.png", "Plate_Mix2", CheeseLog::Plain},
    {&Assembly::ricotta_plate, &Assembly::ricotta_pieces, "ricotta_pieces", "R_01.png", "Plate_Mix2", CheeseLog::Plain},
};
// Also the offset at which the vegetables start in layPiece's familyIndex.
constexpr int kCheeseCount = sizeof(kCheeses) / sizeof(kCheeses[0]);

// The ten vegetables in icon order: the panel's items of the vegetables tab.
struct VegetableRow {
    // The icon that selects this vegetable; it is dimmed to opacity 150 while chosen.
    Sprite* Assembly::*icon;
    Assembly::PieceFamily Assembly::*pieces;
    const char* name;
    const char* image;
};

// The position sets both the vegetable_choice index and the panel number, which is one higher:
// pineapple is row 4, so item 5, the first one on page 1.
const VegetableRow kVegetables[] = {
    {&Assembly::artichoke_icon, &Assembly::artichoke_pieces, "artichoke_pieces", "Artichoke_Hearts_Use.png"},
    {&Assembly::green_pepper_icon, &Assembly::green_pepper_pieces, "green_pepper_pieces", "Green_Peepers_Use.png"},
    {&Assembly::mushroom_icon, &Assembly::mushroom_pieces, "mushroom_pieces", "Mushrooms_Use.png"},
    {&Assembly::onion_icon, &Assembly::onion_pieces, "onion_pieces", "Onion_Use.png"},
    {&Assembly::pineapple_icon, &Assembly::pineapple_pieces, "pineapple_pieces", "Pineapple_Use.png"},
    {&Assembly::red_onion_icon, &Assembly::red_onion_pieces, "red_onion_pieces", "Red_Onion_Use.png"},
    {&Assembly::red_pepper_icon, &Assembly::red_pepper_pieces, "red_pepper_pieces", "Red_Peppers_Use.png"},
    {&Assembly::spinach_icon, &Assembly::spinach_pieces, "spinach_pieces", "Spinach_Use.png"},
    {&Assembly::tomato_icon, &Assembly::tomato_pieces, "tomato_pieces", "Tomato_Use.png"},
    {&Assembly::yellow_pepper_icon, &Assembly::yellow_pepper_pieces, "yellow_pepper_pieces", "Yellow_Peppers_Use.png"},
};
constexpr int kVegetableCount = sizeof(kVegetables) / sizeof(kVegetables[0]);

// ---- panel ----

constexpr int kItemsPerTab = 10;
// Ten items at four a page make pages 0, 1 and 2, the last holding only items 9 and 10.
constexpr int kItemsPerPage = 4;
const Vec2 kPanelSlots[kItemsPerPage] = {{152.38f, 55.75f}, {315.11f, 55.75f}, {474.85f, 55.75f}, {598.65f, 55.75f}};
// Shared resting place for panel items that are not on the open page, for the thumbnails before
// their tab is opened, and for controls a later stage puts away.
constexpr Vec2 kParkedItem = {2000, 2000};
// Paging relies on these positions: an arrow that must not be used is moved to its parked point
// instead of being disabled.
constexpr Vec2 kPanelBackShown = {47.55f, 49.76f};
constexpr Vec2 kPanelBackParked = {-200, 49.76f};
constexpr Vec2 kPanelNextShown = {720, 49.76f};
constexpr Vec2 kPanelNextParked = {1000, 49.76f};
// Follows from the two counts above, (10 - 1) / 4 = 2, and has to change with them. showPage parks
// the forward arrow on this page.
constexpr int kLastPage = 2;

// ---- serving ----

struct ServingRow {
    // Connects a button to the object it restyles and to the counter that remembers the current
    // look.
    Sprite* Assembly::*button;
    Sprite* Assembly::*item;
    int Assembly::*choice;
    // Used as a printf format with the choice as its single argument, so it needs exactly one %d.
    const char* pattern;
};

const ServingRow kServing[] = {
    {&Assembly::decoration_button, &Assembly::table_decoration, &Assembly::decoration_choice, "Decoration_0%d.png"},
    {&Assembly::napkin_button, &Assembly::napkin, &Assembly::napkin_choice, "Napkin_0%d.png"},
    {&Assembly::glass_button, &Assembly::glass, &Assembly::glass_choice, "Glass_Drink_0%d.png"},
    {&Assembly::straw_button, &Assembly::straw, &Assembly::straw_choice, "Straw_0%d.png"},
};
// Each serving object has looks 1 to 5; servingChecks wraps back to 1 after the last.
constexpr int kServingLooks = 5;

// Where the serving objects slide to when the table is laid.
struct ServingPlace {
    Sprite* Assembly::*sprite;
    Vec2 at;
};

// The Next button and the serving objects wait off the table until enterServing starts all nine
// moves together. The points go through designPoint there, so they are in design units.
const ServingPlace kServingPlaces[] = {
    {&Assembly::next_button, {701, 819}},         {&Assembly::glass, {653, 324}},
    {&Assembly::napkin, {623.61f, 145.60f}},      {&Assembly::straw, {683, 356}},
    {&Assembly::table_decoration, {602, 358}},    {&Assembly::decoration_button, {91.48f, 398.19f}},
    {&Assembly::glass_button, {91.48f, 285.37f}}, {&Assembly::napkin_button, {91.48f, 170}},
    {&Assembly::straw_button, {91.48f, 57.75f}},
};

// The order in which tab buttons are tested and updated. decorationChecks uses a different order
// for paging.
constexpr Add_Sauce_4_play_area::Tab kTabs[] = {Add_Sauce_4_play_area::Tab::Vegetables,
                                                Add_Sauce_4_play_area::Tab::Hair, Add_Sauce_4_play_area::Tab::Mouth};

// Fills a number into a file or node name: "Hair_0%d.png" with 3 gives "Hair_03.png". The pattern
// is a printf format, and a result longer than 63 characters would be cut off.
std::string numbered(const char* pattern, int number) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

}  // namespace

// ---- layout ----

std::unique_ptr<Assembly> Assembly::create() {
    return kitchen::createScreen<Assembly>();
}

std::unique_ptr<engine::Scene> Assembly::createScene() {
    return kitchen::createSceneWith<Assembly>();
}

// Builds every node up front, including those of later stages, which start hidden, transparent,
// scaled to nothing or out of the way. The enter methods then mostly show, hide and move what is
// already here.
bool Assembly::init() {
    if (!initScreen()) return false;
    background = addBackground("play_screen_Bg.png");
    background->setName("background");
    // Fills the sprite members named in the rows, so the actions below can be started only after
    // this call.
    kitchen::buildInventory(*this, kButtonsAndOven);
    games_trailer_button->runAction(pulse());
    // The button starts at x -200, waits 0.7 s and slides in over 0.3 s, so it is in place one
    // second after its actions start. The rocking is a separate action that runs alongside.
    more_button->runAction(engine::sequence(engine::delay(0.7), engine::moveTo(0.3, designPoint(58, 546))));
    more_button->runAction(rock());

    auto fire = engine::ParticleEmitter::create("pizz_oven_parti_new.plist");
    fire->setPosition(designPoint(402.97, 454.10));
    stretch(*fire);
    fire->setVisible(false);
    fire->setName("oven_fire");
    // The fire has the same order, 1010, as the oven parts and is added between the two tables,
    // behind the doors and over the oven's back. The layer takes ownership and the member keeps
    // the pointer that addChild returns.
    oven_fire = addChild(std::move(fire), 1010);

    kitchen::buildInventory(*this, kOvenFrontAndDough);
    buildSauceRegion();
    kitchen::buildInventory(*this, kSauceTool);
    sauce_tool->runAction(blink());
    // Built hidden here; enterCheese builds the same rows again and the members then point to that
    // second set.
    kitchen::buildInventory(*this, kCheesePlates);
    // The cheese families are built in check order.
    for (const CheeseRow& row : kCheeses) buildFamily(this->*row.pieces, row.name, row.image);
    kitchen::buildInventory(*this, kPanel);
    // Thumbnail n stands for the large picture with the same number, which faceChoice loads when
    // it is tapped.
    buildThumbnails(hair_choices, "hair_choices", "Panel_Hair_0%d.png");
    buildThumbnails(mouth_choices, "mouth_choices", "Panel_Mouth_0%d.png");
    for (const VegetableRow& row : kVegetables) buildFamily(this->*row.pieces, row.name, row.image);
    kitchen::buildInventory(*this, kGraterAndServing);
    cheese_shreds->runAction(engine::repeat(engine::frameAnimation({"cheesee_01.png", "cheesee_02.png"}, 0.2), 50));
    // Comes last because the handlers dereference the sprite members without null checks, so
    // everything above has to exist before a touch can arrive.
    registerTouchHandlers<Assembly>();
    return true;
}

// The sauce is revealed rather than drawn: the whole picture is a child of the clipping region
// from the start, and it shows only where paintSauce has put dots on the stencil.
void Assembly::buildSauceRegion() {
    auto stencil = engine::DotCanvas::create();
    stencil->setName("sauce_stencil");
    // The pointer has to be taken before the move below, which leaves the local unique_ptr empty.
    // The region owns the stencil from then on.
    sauce_stencil = stencil.get();
    auto region = engine::ClippingRegion::create(std::move(stencil));
    region->setName("sauce_region");
    // At the layer's origin with no scale, so stencil and layer coordinates coincide.
    region->setAnchor({0, 0});
    engine::ClippingRegion* clip = addChild(std::move(region), 0);
    auto picture = Sprite::create("Plate_Mix.png");
    picture->setName("sauce_layer");
    sauce_layer = clip->addChild(std::move(picture), 0);
    // Only the width and height are used, so it does not matter that the picture gets its position
    // afterwards.
    const engine::Rect box = sauce_layer->boundingBox();
    clip->setContentSize({box.width, box.height});
    sauce_layer->setPosition(designPoint(371, 265));
}

// Pieces are numbered from 1, as in their names, and family[0] is not filled. The pieces are on
// the layer from the beginning; laying one means making it opaque.
void Assembly::buildFamily(PieceFamily& family, const char* name, const char* image) {
    for (int n = 1; n <= kPiecesPerFamily; ++n) {
        auto piece = Sprite::create(image);
        piece->setPosition(designPoint(kUnusedPiecePlace));
        stretch(*piece);
        // Transparent instead of hidden, because layPiece reveals a piece through its opacity
        // alone and never calls setVisible.
        piece->setOpacity(0);
        // The family name becomes part of a format string, "cheddar_pieces_%d" giving
        // "cheddar_pieces_3", so it must not contain a percent sign.
        piece->setName(numbered((std::string(name) + "_%d").c_str(), n));
        family[n] = addChild(std::move(piece), 0);
    }
    // The spot table counts from 0 and the pieces from 1. kPieceSpots must not exceed
    // kPiecesPerFamily, or this would reach pieces that were never built.
    for (int n = 1; n <= kPieceSpots; ++n) family[n]->setPosition(designPoint(kPieceSpotPoints[n - 1]));
}

// Fills entries 1 to kChoicesPerTab, matching the file numbers. They are built visible but parked,
// so showPage needs only to move them.
void Assembly::buildThumbnails(ChoiceSet& choices, const char* name, const char* pattern) {
    for (int n = 1; n <= kChoicesPerTab; ++n) {
        auto thumbnail = Sprite::create(numbered(pattern, n));
        thumbnail->setPosition(designPoint(kParkedItem));
        stretch(*thumbnail);
        thumbnail->setName(numbered((std::string(name) + "_%d").c_str(), n));
        choices[n] = addChild(std::move(thumbnail), 0);
        engine::Engine::get().log().debug("hair");
    }
}

// ---- dispatch ----

bool Assembly::touchBegan(const engine::Touch& touch) {
    // One touch runs through all the checks below in turn; a button that was hit does not stop the
    // later ones. Only laying a piece returns early.
    const Vec2 location = touch.location;
    if (hits(games_trailer_button, location)) playEffect("save_sfx.mp3", true);
    if (hits(more_button, location)) {
        playEffect("save_sfx.mp3", true);
        openURL(kitchen::kMoreGamesKeyword);
    }
    if (hits(home_button, location)) {
        playEffect("save_sfx.mp3", true);
        kitchen::goTo<Main_Screen>();
    }
    // 1 means open for the gates here. Later stages close them with another value, such as 5 for
    // serving_open or 10 for cheese_open, not by going back to 0.
    if (serving_open == 1) servingChecks(location);
    // grater_ready opens in the grater stage, and grater_used leaves 0 at the first tap, so the
    // grating chain can start only once.
    if (grater_ready == 1 && grater_used == 0) graterCheck(location);
    // oven_button_ready becomes 1 when red_method runs and 2 once the button is pressed, so
    // presses before and after that are ignored.
    if (oven_on == 1 && oven_button_ready == 1) ovenButtonCheck(location);
    // Placed after the serving, grater and oven checks and before the piece checks. The touch that
    // presses Next is therefore not tested against a serving, grater or oven stage it has just
    // opened, but it does go on to a newly opened cheese or topping stage.
    if (hits(next_button, location)) nextStep();
    // Laying a piece ends the touch.
    if (decor_open == 1 && decorationChecks(location)) return true;
    if (cheese_open == 1 && cheeseChecks(location)) return true;
    // sauce_state is 0 while the tool can be picked up, 1 while it is held and 3 once the sauce
    // stage is over.
    if (sauce_state == 0) saucePickUp(location);
    return true;
}

void Assembly::touchMoved(const engine::Touch& touch) {
    // Each move event leaves one dot at its own point and nothing is filled in between, so a fast
    // finger can leave gaps in the sauce.
    if (sauce_state != 1) return;
    sauce_tool->setPosition(touch.location);
    paintSauce(touch.location);
}

void Assembly::touchEnded(const engine::Touch& touch) {
    logTouchLocation(touch);
    if (sauce_state != 1) return;
    // Makes the tool available again, so the sauce can be painted in several strokes until
    // enterCheese closes the stage.
    sauce_state = 0;
    sauce_tool->setPosition(designPoint(kSauceToolHome));
}

// Every press moves exactly one stage on, and there is no way back. The stages that need something
// done first take the button away on entry and return it when the work is finished. After stage 6
// a press would only play the sound and count.
void Assembly::nextStep() {
    playEffect("save_sfx.mp3", false);
    stage += 1;
    switch (stage) {
        case 1:
            enterCheese();
            break;
        case 2:
            enterToppings();
            break;
        case 3:
            enterOven();
            break;
        case 4:
            enterGrater();
            break;
        case 5:
            enterServing();
            break;
        case 6:
            enterFinale();
            break;
        default:
            break;
    }
}

// Ends the sauce stage and opens the plates. Building the rows again rebinds the plate members, so
// cheeseChecks tests and dims the set the player sees.
void Assembly::enterCheese() {
    cheese_open = 1;
    // Neither 0 nor 1, so pick-up, painting and release all stop. With 1 left in place, lifting a
    // finger that still held the tool would send it back to its home.
    sauce_state = 3;
    sauce_tool->setVisible(false);
    next_button->setPosition(designPoint(701, 819));
    sauce_tool->setPosition(designPoint(kParkedItem));
    // A fresh set of plates, shown; the first set stays hidden for good.
    for (engine::Node* plate : kitchen::buildInventory(*this, kCheesePlates)) plate->setVisible(true);
}

void Assembly::enterToppings() {
    decor_open = 1;
    // Any value but 1 closes the gate in touchBegan, so plates and cheese pieces no longer react.
    cheese_open = 10;
    // The members point to the second set of plates by now, so these are the visible ones.
    for (const CheeseRow& row : kCheeses) (this->*row.plate)->setVisible(false);
    for (Sprite* shown : {vegetables_tab, panel, hair_tab, mouth_tab}) shown->setVisible(true);
}

void Assembly::enterOven() {
    oven_on = 1;
    decor_open = 2;
    // Given to setPosition directly, without the designPoint conversion used for kParkedItem.
    const Vec2 parkedPixels = {2000, 2000};
    // Next is out of reach until ovenButtonCheck puts it back, so the player cannot leave the
    // stage before pressing the red button.
    next_button->setPosition(parkedPixels);
    oven_fire->setVisible(true);
    for (Sprite* tab : {vegetables_tab, hair_tab, mouth_tab}) tab->setVisible(false);
    for (Sprite* parked : {panel_next, panel_back, panel, next_button_low}) parked->setPosition(parkedPixels);
    // Hides only the thumbnails. The hair and mouth chosen for the pizza are separate sprites and
    // stay.
    for (int n = 1; n <= kChoicesPerTab; ++n) {
        hair_choices[n]->setVisible(false);
        mouth_choices[n]->setVisible(false);
    }
    for (const VegetableRow& row : kVegetables) (this->*row.icon)->setVisible(false);
    for (Sprite* shown : {oven, oven_pizza, oven_door_open, oven_door_closed, oven_button}) shown->setVisible(true);

    // The oven start: the pizza hops in place, the red button pulses and arms after 2 s.
    oven_pizza->runAction(engine::sequence(engine::jumpTo(1.0, designPoint(407.96, 503.01), 10, 4)));
    // Until this fires, oven_button_ready is not 1 and touchBegan does not test the red button,
    // although it is already pulsing.
    scheduleOnce(&Assembly::red_method, 2.0f);
    // Swings between 1.5 times and the normal size, 0.3 s each way. meanFactor is included because
    // scaleTo sets the whole scale, not a change relative to the current one.
    oven_button->runAction(engine::repeatForever(
        engine::sequence(engine::scaleTo(0.3, 1.5f * meanFactor()), engine::scaleTo(0.3, meanFactor()))));

    // A second background hides the pizza while it bakes.
    background = addBackground("play_screen_Bg.png", 1000);
    // The member now points to this cover and no longer to the background from init. Its order,
    // 1000, puts it over the bowl and dough at 0 but under the oven parts at 1010.
    background->setName("background");
}

void Assembly::enterGrater() {
    for (Sprite* arrow : {panel_back, panel_next}) arrow->setPosition({2000, 20000});
    // Parked to the right while the cheese is grated; texture_change_4 slides it back at the end
    // of the chain.
    next_button->setPosition(designPoint(1000, 819));
    next_button->setZOrder(1200);
    back_button->setZOrder(1200);
    // Hides the cover added by enterOven, which brings the pizza back into view. The first
    // background is not touched.
    background->setVisible(false);
    for (Sprite* hidden : {oven, oven_pizza, oven_door_open, oven_door_closed, oven_button}) hidden->setVisible(false);
    grater_ready = 1;
    grater_button->setVisible(true);
}

// Opens the four serving buttons at once, while they are still sliding in, so a button can be
// tapped during its one-second move.
void Assembly::enterServing() {
    serving_open = 1;
    for (const ServingPlace& place : kServingPlaces) {
        (this->*place.sprite)->runAction(engine::moveTo(1.0, designPoint(place.at)));
    }
    Which_View = 4;
    Loading_Ad_Screen::layOver(*this);
}

void Assembly::enterFinale() {
    // Closes servingChecks, which needs exactly 1, so the table stays as the player left it.
    serving_open = 5;
    playEffect("kids_arrive.mp3", true);
    for (Sprite* parked : {next_button, decoration_button, glass_button, napkin_button, straw_button}) {
        // A serving move-in still running would bring it back onto the table.
        parked->stopAllActions();
        parked->setPosition(designPoint(kParkedItem));
    }
    // Home takes the place Next has just left, arriving after 2 s.
    home_button->runAction(engine::moveTo(2.0, designPoint(701, 819)));
    auto stars = engine::ParticleEmitter::create("star123.plist");
    stars->setPosition(designPoint(384, 512));
    stretch(*stars);
    stars->setName("finale_stars");
    finale_stars = addChild(std::move(stars), 500);
}

// ---- sauce ----

void Assembly::saucePickUp(Vec2 location) {
    if (!hits(sauce_tool, location)) return;
    sauce_state = 1;
    // Puts down a first dot at once, so a tap without any movement also leaves sauce.
    paintSauce(location);
    // Ends the blinking started in init before the press pulse begins. The blink may stop at a
    // partial opacity, so full opacity is set next.
    sauce_tool->stopAllActions();
    sauce_tool->setOpacity(255);
    sauce_tool->runAction(pressPulse());
}

void Assembly::paintSauce(Vec2 location) {
    // Dots add up on the one stencil and are not cleared here. The touch location can be used as
    // it is because stencil and layer share their coordinates.
    sauce_stencil->drawDot(location, 30.0f, {255, 255, 255, 255});
}

// ---- pieces ----

bool Assembly::cheeseChecks(Vec2 location) {
    engine::Engine::get().log().debug("1111");
    // Works in two passes: the first may change the chosen cheese, the second lays a piece of
    // whichever is chosen. A touch that selects a plate can thus also lay a piece lying under the
    // same point.
    for (int cheese = 0; cheese < kCheeseCount; ++cheese) {
        const CheeseRow& row = kCheeses[cheese];
        // The cheese already chosen is skipped, so tapping its plate again makes no sound. The
        // loop does not stop at a hit: where the cheddar and fontina plates overlap, cheddar is
        // chosen first and fontina then replaces it.
        if (cheese_choice[cheese] == 1 || !hits(this->*row.plate, location)) continue;
        playEffect("Button_Click.mp3", false);
        for (int other = 0; other < kCheeseCount; ++other) {
            (this->*kCheeses[other].plate)->setOpacity(other == cheese ? 150 : 255);
            // Setting every entry keeps at most one cheese at 1, which the second pass relies on
            // when it returns at the first match.
            cheese_choice[other] = other == cheese ? 1 : 0;
        }
        engine::Engine::get().log().debug("%s", row.chosenLog);
    }
    for (int cheese = 0; cheese < kCheeseCount; ++cheese) {
        if (cheese_choice[cheese] == 1) return layPiece(this->*kCheeses[cheese].pieces, location, cheese);
    }
    return false;
}

// Choosing and laying share one pass, so table order matters. With onion (row 3) chosen, a tap on
// the tomato icon (row 8) first tests the onion pieces, and the icon is reached only if none of
// them lies there.
bool Assembly::vegetableChecks(Vec2 location) {
    for (int vegetable = 0; vegetable < kVegetableCount; ++vegetable) {
        const VegetableRow& row = kVegetables[vegetable];
        if (vegetable_choice[vegetable] != 1 && hits(this->*row.icon, location)) {
            playEffect("touch_4.mp3", false);
            for (int other = 0; other < kVegetableCount; ++other) {
                (this->*kVegetables[other].icon)->setOpacity(other == vegetable ? 150 : 255);
                vegetable_choice[other] = other == vegetable ? 1 : 0;
            }
        }
        // The choice is tested first, so only the chosen vegetable's pieces can be laid. The index
        // continues after the cheeses: tomato, row 8, is passed as 5 + 8 = 13.
        if (vegetable_choice[vegetable] == 1 && layPiece(this->*row.pieces, location, kCheeseCount + vegetable)) {
            return true;
        }
    }
    return false;
}

// Lays the lowest-numbered piece of `family` under the touch; `familyIndex` counts the cheeses
// first, then the vegetables. Returns true when a piece was laid.
bool Assembly::layPiece(PieceFamily& family, Vec2 location, int familyIndex) {
    // The bound is tested before the hit, so the search never reads past the last piece. A piece
    // that was laid earlier still matches; tapping it repeats the effect and raises it to the top
    // again.
    int number = 1;
    while (number <= kPiecesPerFamily && !hits(family[number], location)) ++number;
    if (number > kPiecesPerFamily) return false;
    Sprite* piece = family[number];
    // Indexes 0 to 4 are cheeses and 5 upwards are vegetables. This one test selects the particle
    // file, its scale, its order and the logging.
    const bool cheese = familyIndex < kCheeseCount;
    engine::Log& log = engine::Engine::get().log();

    playEffect("Change_Sound.mp3", false);
    auto effect = engine::ParticleEmitter::create(cheese ? "sparkles (1).plist" : "slow_star.plist");
    effect->setPosition(piece->position());
    stretch(*effect, cheese ? 0.5f : 1.0f);
    effect->setName(cheese ? "cheese_sparkle" : "topping_sparkle");
    engine::ParticleEmitter* added = addChild(std::move(effect), cheese ? 200 : 500);
    (cheese ? cheese_sparkle : topping_sparkle) = added;
    // The table is read only for a cheese, since a vegetable's index would lie beyond its five
    // rows.
    const CheeseLog laidLog = cheese ? kCheeses[familyIndex].laidLog : CheeseLog::Plain;
    if (cheese && laidLog == CheeseLog::Cheddar) {
        // Only cheddar records the number of the piece laid; the other families leave both values
        // unchanged.
        pass_value = number;
        pass_chack = pass_value;
    }
    piece->setOpacity(255);
    // The counter is shared by all families and by faceChoice, so whatever is placed last lies
    // over everything placed before: with top_z at 7, the next piece gets 8.
    top_z += 1;
    piece->setZOrder(top_z);
    if (!cheese) {
        log.debug("var_111111---->>>%d", top_z);
    } else if (laidLog == CheeseLog::Cheddar) {
        log.debug("var_1---->%d", top_z);
        log.debug("pass_value-->>>%d", pass_value);
    } else if (laidLog == CheeseLog::Fontina) {
        log.debug("var_1---->%d", top_z);
        log.debug("quorb");
    } else {
        log.debug("quorb");
    }
    return true;
}

// ---- panel ----

Sprite* Assembly::panelItem(Tab tab, int number) const {
    switch (tab) {
        case Tab::Vegetables:
            // Panel numbers start at 1 and table rows at 0. The hair and mouth sets are already
            // filled from 1, so they take the number unchanged.
            return this->*kVegetables[number - 1].icon;
        case Tab::Hair:
            return hair_choices[number];
        case Tab::Mouth:
            return mouth_choices[number];
    }
    // Reached only for a value outside the three cases; callers use the result without checking it
    // for null.
    return nullptr;
}

// Returns a reference so that tabStep can set the mode through it as well as read it. 1 means the
// tab is open, 0 that it can be tapped.
int& Assembly::tabMode(Tab tab) {
    switch (tab) {
        case Tab::Vegetables:
            return vegetables_mode;
        case Tab::Hair:
            return hair_mode;
        case Tab::Mouth:
            return mouth_mode;
    }
    // A reference cannot be empty, so an unexpected value falls back to the vegetables mode.
    return vegetables_mode;
}

Sprite* Assembly::tabButton(Tab tab) const {
    switch (tab) {
        case Tab::Vegetables:
            return vegetables_tab;
        case Tab::Hair:
            return hair_tab;
        case Tab::Mouth:
            return mouth_tab;
    }
    return nullptr;
}

// Handles a touch while the toppings are open: arrows, tab buttons, face choices, then vegetables.
// Paging comes before the tabs so that an arrow acts on the tab that was open when the touch
// began. True is returned only when a vegetable piece was laid.
bool Assembly::decorationChecks(Vec2 location) {
    // Paging runs for the hair tab first, then the vegetables, then the mouth.
    for (Tab tab : {Tab::Hair, Tab::Vegetables, Tab::Mouth}) {
        if (tabMode(tab) == 1) pagingChecks(tab, location);
    }
    for (Tab tab : kTabs) {
        // The open tab has mode 1 and is skipped, so tapping it again does not send it back to its
        // first page.
        if (tabMode(tab) == 0 && hits(tabButton(tab), location)) tabStep(tab);
    }
    // Clears the mark on the last tapped thumbnail at every touch that gets here. It has to run
    // before faceChoice, which dims the new one; the other way round the mark would vanish at
    // once.
    for (int n = 1; n <= kChoicesPerTab; ++n) {
        hair_choices[n]->setOpacity(255);
        mouth_choices[n]->setOpacity(255);
    }
    if (hair_mode == 1) faceChoice(Tab::Hair, location);
    if (mouth_mode == 1) faceChoice(Tab::Mouth, location);
    return vegetables_mode == 1 && vegetableChecks(location);
}

// panel_page is not checked against a range. It stays within 0 to kLastPage because showPage parks
// the arrow that would lead outside.
void Assembly::pagingChecks(Tab tab, Vec2 location) {
    if (hits(panel_next, location)) {
        playEffect("Button_Click.mp3", false);
        panel_page += 1;
        // Going from page 0 to page 1 parks items 1 to 4 and then puts items 5 to 8 in the slots.
        parkPage(tab, panel_page - 1);
        showPage(tab, panel_page);
    }
    if (hits(panel_back, location)) {
        playEffect("Button_Click.mp3", false);
        panel_page -= 1;
        parkPage(tab, panel_page + 1);
        showPage(tab, panel_page);
    }
}

// Puts the page's items in the slots and the arrows where that page wants them.
void Assembly::showPage(Tab tab, int page) {
    // Page 0 has no way back and the last page no way forward; every other page shows both arrows.
    panel_back->setPosition(designPoint(page == 0 ? kPanelBackParked : kPanelBackShown));
    panel_next->setPosition(designPoint(page == kLastPage ? kPanelNextParked : kPanelNextShown));
    for (int slot = 0; slot < kItemsPerPage; ++slot) {
        // Converts page and slot to an item number counted from 1: page 1, slot 2 gives 1 * 4 + 2
        // + 1 = 7.
        const int number = page * kItemsPerPage + slot + 1;
        // Page 2 works out to numbers 9 to 12, and this test skips 11 and 12, which would read
        // past the vegetable table.
        if (number <= kItemsPerTab) panelItem(tab, number)->setPosition(designPoint(kPanelSlots[slot]));
    }
}

// Uses the same numbering as showPage, so it puts away exactly the items that page had placed.
void Assembly::parkPage(Tab tab, int page) {
    for (int slot = 0; slot < kItemsPerPage; ++slot) {
        const int number = page * kItemsPerPage + slot + 1;
        if (number <= kItemsPerTab) panelItem(tab, number)->setPosition(designPoint(kParkedItem));
    }
}

void Assembly::tabStep(Tab tapped) {
    playEffect("Button_Click.mp3", false);
    for (Tab tab : kTabs) tabButton(tab)->setOpacity(tab == tapped ? 150 : 255);
    for (Tab tab : kTabs) {
        // Runs to kItemsPerTab for every tab, so the hair and mouth sets must hold at least that
        // many thumbnails.
        for (int n = 1; n <= kItemsPerTab; ++n) panelItem(tab, n)->setOpacity(255);
    }
    // One page number serves all the tabs, so it has to start over whenever another tab opens.
    panel_page = 0;
    for (Tab tab : kTabs) tabMode(tab) = tab == tapped ? 1 : 0;
    // Only the first page needs placing. The tapped tab was closed until now, so its other items
    // are still where they were built or where an earlier tabStep parked them.
    showPage(tapped, 0);
    for (Tab tab : kTabs) {
        if (tab == tapped) continue;
        // Parks all ten items, whatever page the tab was on, so nothing of the old tab remains in
        // the slots.
        for (int n = 1; n <= kItemsPerTab; ++n) panelItem(tab, n)->setPosition(designPoint(kParkedItem));
    }
}

// Hair and mouth take the same path and differ only in sprite, file names and logging. Opening a
// tab closes the others, so a thumbnail of the other set is not in the slots.
void Assembly::faceChoice(Tab tab, Vec2 location) {
    const bool isHair = tab == Tab::Hair;
    engine::Log& log = engine::Engine::get().log();
    if (isHair) log.debug("hair_usew1111");
    Sprite* face = isHair ? hair : mouth;
    for (int n = 1; n <= kChoicesPerTab; ++n) {
        Sprite* thumbnail = panelItem(tab, n);
        if (!hits(thumbnail, location)) continue;
        playEffect("Change_Sound.mp3", false);
        auto sparkle = engine::ParticleEmitter::create("slow_star.plist");
        sparkle->setPosition(face->position());
        stretch(*sparkle);
        sparkle->setName(isHair ? "hair_sparkle" : "mouth_sparkle");
        (isHair ? hair_sparkle : mouth_sparkle) = addChild(std::move(sparkle), 500);
        // Marks the choice until the next touch, when decorationChecks sets every thumbnail back
        // to full opacity.
        thumbnail->setOpacity(150);
        if (isHair) {
            top_z += 1;
            log.debug("hair_usew");
        } else {
            log.debug("mouth_panel");
            top_z += 1;
        }
        // The face sprite is built hidden and appears with the first choice; later choices only
        // swap its picture.
        face->setVisible(true);
        // The pattern has a fixed 0 before the number, so choice 3 loads Hair_03.png and a choice
        // 10 loads Hair_010.png.
        face->setImage(numbered(isHair ? "Hair_0%d.png" : "Mouth_Use_0%d.png", n));
        // Puts the face part over the pieces laid so far; a piece laid afterwards goes over it in
        // turn.
        face->setZOrder(top_z);
    }
}

// ---- oven ----

void Assembly::red_method(float) {
    // Runs 2 s after the oven stage begins and lets touchBegan accept the red button.
    oven_button_ready = 1;
}

void Assembly::ovenButtonCheck(Vec2 location) {
    if (!hits(oven_button, location)) return;
    playEffect("Button_Click.mp3", false);
    // Takes the state past 1, so a second tap cannot run this again.
    oven_button_ready = 2;
    oven_fire->setVisible(false);
    // Brings back the Next button that enterOven took away, which opens the way to the grater.
    next_button->setPosition(designPoint(701, 819));
    oven_button->runAction(engine::sequence(engine::scaleTo(0.1, meanFactor())));
    // enterOven shows both door sprites; hiding the closed one leaves the open door in view.
    oven_door_closed->setVisible(false);
    oven_door_open->setVisible(true);
    oven_button->setVisible(false);
}

// ---- grater ----

void Assembly::graterCheck(Vec2 location) {
    // Starts a chain in which each scheduled step schedules the next. Counted from the tap, the
    // steps run at 0.5, 3.0, 5.5, 8.0 and 10.5 s.
    if (!hits(grater_button, location)) return;
    playEffect("Button_Click.mp3", false);
    grater_used = 2;
    grater->setVisible(true);
    grater_button->setVisible(false);
    grater->runAction(engine::moveTo(0.5, designPoint(468.86, 303.34)));
    // Half a second is the time the grater takes to slide into place, so the block appears just as
    // it arrives. Showing and moving are two actions that run side by side.
    cheese_block->runAction(engine::sequence(engine::delay(0.5), engine::show()));
    // 0.5 + 5 + 5 = 10.5 s, so the block stops moving at the moment texture_change_4 hides it.
    // Changing these times means changing the 2.5 s steps as well.
    cheese_block->runAction(engine::sequence(engine::delay(0.5), engine::moveTo(5.0, designPoint(475.85, 347.27)),
                                             engine::moveTo(5.0, designPoint(488.83, 300))));
    scheduleOnce(&Assembly::cheez_animation, 0.5f);
}

void Assembly::cheez_animation(float) {
    scheduleOnce(&Assembly::texture_change_1, 2.5f);
    // The grated cheese is built at scale 0 and grows for 10 s, from 0.5 to 10.5 s, reaching full
    // size as the chain ends.
    grated_cheese->runAction(engine::scaleTo(10.0, meanFactor()));
    cheese_shreds->setVisible(true);
}

void Assembly::texture_change_1(float) {
    scheduleOnce(&Assembly::texture_change_2, 2.5f);
    // The block changes picture at 3.0 s and again in the two following steps, while its slow move
    // carries on undisturbed.
    cheese_block->setImage("Cheese_02.png");
}

void Assembly::texture_change_2(float) {
    cheese_block->setImage("Cheese_03.png");
    scheduleOnce(&Assembly::texture_change_3, 2.5f);
}

void Assembly::texture_change_3(float) {
    cheese_block->setImage("Cheese_04.png");
    scheduleOnce(&Assembly::texture_change_4, 2.5f);
}

void Assembly::texture_change_4(float) {
    cheese_block->setVisible(false);
    // Ends the two-picture animation of the shreds together with hiding them, so it does not keep
    // running unseen.
    cheese_shreds->stopAllActions();
    cheese_shreds->setVisible(false);
    // The exit is measured from where the grater stands, 1200 to the left at the same height, and
    // is not converted by designPoint.
    const Vec2 at = grater->position();
    grater->runAction(engine::moveTo(0.5, {at.x - 1200, at.y}));
    // Waits 0.5 s for the grater to leave, then slides Next in for another 0.5 s, so it is in
    // place about 11.5 s after the grater was tapped.
    next_button->runAction(engine::sequence(engine::delay(0.5), engine::moveTo(0.5, designPoint(701, 819))));
}

// ---- serving ----

void Assembly::servingChecks(Vec2 location) {
    engine::Log& log = engine::Engine::get().log();
    // Each tap moves one object on to its next look. The row supplies the button, the object, the
    // counter and the file pattern, so a further object would need only a row here and a place in
    // kServingPlaces.
    for (const ServingRow& row : kServing) {
        Sprite* button = this->*row.button;
        if (!hits(button, location)) continue;
        playEffect("Change_Sound.mp3", false);
        // 0.7 is the scale the buttons are built with, so the press dips to 0.6 and ends at the
        // resting size after 0.4 s.
        button->runAction(
            engine::sequence(engine::scaleTo(0.2, 0.6f * meanFactor()), engine::scaleTo(0.2, 0.7f * meanFactor())));
        int& choice = this->*row.choice;
        // choice is a reference to the member, so the look is remembered between taps. From 5 it
        // becomes 6 and is set back to 1, which keeps the file number within the five looks.
        choice += 1;
        if (choice > kServingLooks) choice = 1;
        (this->*row.item)->setImage(numbered(row.pattern, choice));
        log.debug("%d", choice);
    }
}
