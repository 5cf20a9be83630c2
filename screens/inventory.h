#pragma once
// A screen's node inventory as a table: sprites, progress bars and text labels built in row order,
// so that equal z-orders draw in the order of the rows.

#include <engine/label.h>
#include <engine/progress_bar.h>
#include <engine/sprite.h>

#include <cstddef>
#include <variant>

#include "screens/kitchen_screen.h"

namespace kitchen {

// The font every label of the game uses.
constexpr const char* kLabelFont = "Verdana";

// One node of an inventory. `member` says what is built: a sprite or a progress bar over the
// image `content`, or a label showing the text `content` (centred, aligned to the top).
template <class Screen>
struct InventoryRow {
    std::variant<engine::Sprite * Screen::*, engine::ProgressBar * Screen::*, engine::Label * Screen::*> member;
    const char* name;  // the node's name, the member's own
    const char* content;
    engine::Vec2 at;  // design point
    int z = 0;
    float scale = 1.0f;  // stretched scale; 0 keeps the node invisible by size
    float fontSize = 0.0f;
    engine::Color color{};
};

// Builds `rows` in order as children of `screen`, each stored in its member and named after it.
template <class Screen, std::size_t N>
void buildInventory(Screen& screen, const InventoryRow<Screen> (&rows)[N]) {
    for (const InventoryRow<Screen>& row : rows) {
        engine::Node* node = std::visit(
            [&](auto member) -> engine::Node* {
                using Kept = std::remove_pointer_t<std::remove_reference_t<decltype(screen.*member)>>;
                std::unique_ptr<Kept> made;
                if constexpr (std::is_same_v<Kept, engine::Label>) {
                    made = engine::Label::create(row.content, kLabelFont, row.fontSize);
                    made->setColor(row.color);
                } else {
                    made = Kept::create(row.content);
                }
                return screen.*member = screen.addChild(std::move(made), row.z);
            },
            row.member);
        node->setName(row.name);
        screen.placeAt(*node, row.at, row.scale);
    }
}

}  // namespace kitchen
