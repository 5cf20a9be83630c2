// Characters stand where no control is: at every stage of the assembly station no character's box
// overlaps the box of a node a touch handler can press, none of the station's characters draws while the
// ad overlay covers it, and the chef who tosses dough over the overlay keeps clear of the overlay's
// label, bar and count and of the controls of the station beneath (the dough station's too). Every
// character found in the running scene is checked, so characters added later are held to the same.
#include <engine/draw_list.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/Loading_Ad_Screen.h"
#include "screens/characters/character.h"
#include "tests/game/assembly_fixture.h"
#include "tests/game/station_walk.h"

namespace {

using Assembly = Add_Sauce_4_play_area;
using assembly::Deed;

struct NamedBox {
    std::string name;
    engine::Rect box;
};

// The canvas box of `node` and of everything under it that shows.
void addBoxes(const engine::Node& node, std::vector<NamedBox>& boxes) {
    if (!node.visible()) return;
    const engine::Size size = node.contentSize();
    if (size.width > 0 && size.height > 0) {
        boxes.push_back({node.name(), node.worldTransform().boundsOf({0, 0, size.width, size.height})});
    }
    for (const engine::Node* child : node.sortedChildren()) addBoxes(*child, boxes);
}

// The boxes of every character under `root`, and of the chef who tosses dough while the ad bar fills.
std::vector<NamedBox> characterBoxes(const engine::Node& root) {
    std::vector<NamedBox> boxes;
    for (const characters::Character* character : characters::charactersUnder(root)) addBoxes(*character, boxes);
    for (const engine::Node* child : root.sortedChildren()) {
        if (child->name() == "wait_chef") addBoxes(*child, boxes);
    }
    return boxes;
}

// Boxes that share more than an edge on the canvas, where a touch can land.
bool overlapOnCanvas(engine::Rect a, engine::Rect b) {
    const float minX = std::max({a.minX(), b.minX(), 0.0f}), maxX = std::min({a.maxX(), b.maxX(), 768.0f});
    const float minY = std::max({a.minY(), b.minY(), 0.0f}), maxY = std::min({a.maxY(), b.maxY(), 1024.0f});
    return minX < maxX && minY < maxY;
}

void expectClear(const std::vector<NamedBox>& characters, const std::vector<const engine::Node*>& controls,
                 const std::string& when) {
    for (const NamedBox& character : characters) {
        for (const engine::Node* control : controls) {
            if (control == nullptr) continue;
            EXPECT_FALSE(overlapOnCanvas(character.box, control->boundingBox()))
                << when << ": " << character.name << " over " << control->name();
        }
    }
}

template <std::size_t N>
void addAll(std::vector<const engine::Node*>& to, engine::Sprite* const (&nodes)[N], std::size_t count = N) {
    for (std::size_t i = 0; i < count; ++i) to.push_back(nodes[i]);
}

// Every node of the assembly station that a touch handler presses in `stage`: the screen's buttons in
// every stage, and each part's controls, pieces and panel items in the stage that opens its checks.
std::vector<const engine::Node*> assemblyControls(const Assembly& a) {
    using Stage = Assembly::Stage;
    std::vector<const engine::Node*> controls = {a.next_button, a.home_button,          a.back_button,
                                                 a.more_button, a.games_trailer_button, a.next_button_low};
    const assembly::Pieces& p = a.pieces;
    switch (a.stage) {
        case Stage::Sauce:
            controls.push_back(a.sauce.sauce_tool);
            break;
        case Stage::Cheese:
            for (int i = 0; i < assembly::Pieces::kCheeseCount; ++i) controls.push_back(p.plate(i));
            for (const auto* family :
                 {&p.cheddar_pieces, &p.fontina_pieces, &p.mozarella_pieces, &p.buratta_pieces, &p.ricotta_pieces}) {
                addAll(controls, *family, assembly::Pieces::kPieceSpots);
            }
            break;
        case Stage::Toppings:
            controls.insert(controls.end(), {a.decoration.vegetables_tab, a.decoration.hair_tab, a.decoration.mouth_tab,
                                             a.decoration.panel_back, a.decoration.panel_next});
            for (int i = 0; i < assembly::Pieces::kVegetableCount; ++i) controls.push_back(p.icon(i));
            addAll(controls, a.decoration.hair_choices);
            addAll(controls, a.decoration.mouth_choices);
            for (const auto* family : {&p.artichoke_pieces, &p.green_pepper_pieces, &p.mushroom_pieces, &p.onion_pieces,
                                       &p.pineapple_pieces, &p.red_onion_pieces, &p.red_pepper_pieces,
                                       &p.spinach_pieces, &p.tomato_pieces, &p.yellow_pepper_pieces}) {
                addAll(controls, *family, assembly::Pieces::kPieceSpots);
            }
            break;
        case Stage::Oven:
            controls.push_back(a.oven.oven_button);
            break;
        case Stage::Grater:
            controls.push_back(a.grater.grater_button);
            break;
        case Stage::Serving:
            for (int i = 0; i < 4; ++i) controls.push_back(a.serving.button(i));
            break;
        case Stage::Finale:
            break;
    }
    return controls;
}

// What an ad on the overlay would sit with: its label, bar and count.
std::vector<const engine::Node*> overlayPieces(const Loading_Ad_Screen& overlay) {
    return {overlay.loading_label, overlay.bar_back, overlay.progress_bar, overlay.percent_label};
}

const Loading_Ad_Screen* overlayOf(const engine::Node& station) {
    for (const engine::Node* child : station.sortedChildren()) {
        if (auto* overlay = dynamic_cast<const Loading_Ad_Screen*>(child)) return overlay;
    }
    return nullptr;
}

class CharactersKeepClear : public AssemblyTest {
protected:
    // Calls the chef in and checks every frame of its entrance and a while after (at the finale, until
    // the children have come to the table and answered).
    void checkStage(const std::string& stage, int frames = 60) {
        screen()->chef.answer({Deed::Baked});
        for (int frame = 0; frame < frames; ++frame) {
            host.advanceFrames(1);
            expectClear(characterBoxes(*screen()), assemblyControls(*screen()), stage);
        }
    }
    // Whether any command of this frame draws one of `pictures`.
    bool draws(const std::vector<std::string>& pictures) {
        engine::DrawList list;
        engine::buildDrawList(*host.engine().scenes().runningScene(), {768, 1024}, list);
        for (const std::string& picture : pictures) {
            const engine::Texture* texture = host.engine().textures().get(picture);
            for (const engine::DrawCommand& command : list) {
                if (command.texture == texture) return true;
            }
        }
        return false;
    }
};

TEST_F(CharactersKeepClear, NoCharacterStandsOverAControlAtAnyStage) {
    const struct {
        Assembly::Stage stage;
        const char* name;
    } kStages[] = {
        {Assembly::Stage::Sauce, "sauce"},       {Assembly::Stage::Cheese, "cheese"},
        {Assembly::Stage::Toppings, "toppings"}, {Assembly::Stage::Oven, "oven"},
        {Assembly::Stage::Grater, "grater"},     {Assembly::Stage::Serving, "serving"},
        {Assembly::Stage::Finale, "finale"},
    };
    for (const auto& row : kStages) {
        reachStage(row.stage);
        checkStage(row.name, row.stage == Assembly::Stage::Finale ? 10 * 60 : 60);
        // Someone was there to check: the chef until serving, the children at the finale.
        EXPECT_FALSE(characterBoxes(*screen()).empty() && row.stage != Assembly::Stage::Serving) << row.name;
        if (row.stage == Assembly::Stage::Toppings) {
            // Each tab puts its items on the panel.
            for (engine::Sprite* tab :
                 {screen()->decoration.vegetables_tab, screen()->decoration.hair_tab, screen()->decoration.mouth_tab}) {
                tapOn(tab);
                checkStage(std::string("toppings, tab ") + tab->name());
            }
        }
    }
}

TEST_F(CharactersKeepClear, TheChefIsAtItsCornerWhenCalledBeforeServing) {
    screen()->chef.answer({Deed::Baked});
    host.wait(0.5);
    ASSERT_NE(screen()->chef.little_chef, nullptr);
    EXPECT_TRUE(screen()->chef.little_chef->arrived());
    const engine::Rect box = screen()->chef.little_chef->boundingBox();
    EXPECT_TRUE(box.intersects({0, 0, 768, 1024}));
    EXPECT_GE(box.minX(), 0.0f);
    EXPECT_LE(box.maxY(), 1024.0f);
}

TEST_F(CharactersKeepClear, UnderTheOverlayOnlyTheTossingChefDrawsAndItKeepsClear) {
    reachStage(Assembly::Stage::Grater);
    tapOn(screen()->grater.grater_button);
    host.wait(11.5);
    // The chef has just answered when Next lays the overlay over the table.
    screen()->chef.answer({Deed::Grated});
    host.wait(0.2);
    const std::vector<std::string> chefPictures = {"chef_idle.png",   "chef_love_1.png", "chef_love_2.png",
                                                   "chef_fine_1.png", "chef_fine_2.png", "chef_ooh_1.png",
                                                   "chef_ooh_2.png"};
    ASSERT_TRUE(draws(chefPictures));
    next();
    const Loading_Ad_Screen* overlay = overlayOf(*screen());
    ASSERT_NE(overlay, nullptr);
    int covered = 0;
    while (Loading_Ad_Screen::covers(*screen())) {
        host.advanceFrames(1);
        ++covered;
        // An answer while covered shows nothing either.
        if (covered == 60) screen()->chef.answer({Deed::Baked});
        EXPECT_FALSE(draws(chefPictures)) << "frame " << covered << " under the overlay";
        EXPECT_TRUE(draws({"chef_toss_1.png", "chef_toss_2.png"}) || !Loading_Ad_Screen::covers(*screen()));
        std::vector<const engine::Node*> avoided = assemblyControls(*screen());
        for (const engine::Node* piece : overlayPieces(*overlay)) avoided.push_back(piece);
        expectClear(characterBoxes(*screen()), avoided, "under the overlay");
        ASSERT_LT(covered, 60 * 12);
    }
    EXPECT_GT(covered, 60 * 9);
    // The bar is full: the show is over.
    host.advanceFrames(1);
    EXPECT_TRUE(characterBoxes(*screen()).empty());
}

class DoughOverlayKeepsClear : public StationTest<Choose_Dough_Play_Area> {};

TEST_F(DoughOverlayKeepsClear, TheTossingChefMissesTheRollingAndTheBar) {
    using Dough = Choose_Dough_Play_Area;
    station_walk::bringRollingPin(host);
    Dough* d = screen();
    const Loading_Ad_Screen* overlay = overlayOf(*d);
    ASSERT_NE(overlay, nullptr);
    std::vector<const engine::Node*> avoided = {d->next_button, d->next_button_low,      d->back_button,
                                                d->more_button, d->games_trailer_button, d->rolling_pin,
                                                d->spoon};
    for (const engine::Node* piece : overlayPieces(*overlay)) avoided.push_back(piece);
    // The pin rolled all the way up and down meanwhile.
    host.drag(384, 80, 384, 420, 0.5);
    while (Loading_Ad_Screen::covers(*d)) {
        host.advanceFrames(1);
        expectClear(characterBoxes(*d), avoided, "over the dough station");
    }
}

}  // namespace
