#pragma once
// A screen's node inventory as a table: sprites, progress bars and text labels built in row order,
// so that equal z-orders draw in the order of the rows, each with its first state.

#include <engine/label.h>
#include <engine/progress_bar.h>
#include <engine/sprite.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <variant>

#include "screens/kitchen_screen.h"

namespace kitchen {

// The font every label of the game uses.
constexpr const char* kLabelFont = "Verdana";

// A label member with its look; the row's `content` is the label's text.
template <class Screen>
struct LabelMember {
    engine::Label* Screen::*member;
    float fontSize;
    engine::Color color;
};

// The label member of a row, shown in the game's font at `fontSize` in `color`.
template <class Screen>
LabelMember<Screen> label(engine::Label* Screen::*member, float fontSize, engine::Color color) {
    return {member, fontSize, color};
}

// One node of an inventory. `member` says what is built: a sprite or a progress bar over the
// image `content`, or a label (centred, aligned to the top) showing the text `content`.
template <class Screen>
struct InventoryRow {
    std::variant<engine::Sprite * Screen::*, engine::ProgressBar * Screen::*, LabelMember<Screen>> member;
    const char* name;  // the node's name, the member's own, so dumps and tests find it
    const char* content;
    engine::Vec2 at;  // design point
    int z = 0;
    float scale = 1.0f;  // stretched scale; 0 keeps the node invisible by size
    bool visible = true;
    std::uint8_t opacity = 255;
    engine::Vec2 anchor = {0.5f, 0.5f};
    float rotation = 0.0f;
};

// Builds `rows` in order as children of `screen`, each stored in its member of `owner` (the
// screen itself or one of its parts) and named after it; returns the nodes in row order.
template <class Owner, std::size_t N>
std::array<engine::Node*, N> buildInventory(KitchenScreen& screen, Owner& owner, const InventoryRow<Owner> (&rows)[N]) {
    std::array<engine::Node*, N> built{};
    for (std::size_t i = 0; i < N; ++i) {
        const InventoryRow<Owner>& row = rows[i];
        engine::Node* node = std::visit(
            [&](auto member) -> engine::Node* {
                if constexpr (std::is_same_v<decltype(member), LabelMember<Owner>>) {
                    auto made = engine::Label::create(row.content, kLabelFont, member.fontSize);
                    made->setColor(member.color);
                    return owner.*member.member = screen.addChild(std::move(made), row.z);
                } else {
                    using Kept = std::remove_pointer_t<std::remove_reference_t<decltype(owner.*member)>>;
                    return owner.*member = screen.addChild(Kept::create(row.content), row.z);
                }
            },
            row.member);
        node->setName(row.name);
        screen.placeAt(*node, row.at, row.scale);
        node->setVisible(row.visible);
        node->setOpacity(row.opacity);
        node->setAnchor(row.anchor);
        node->setRotation(row.rotation);
        built[i] = node;
    }
    return built;
}

// An image or node name with a number in it ("Hair_0%d.png"); a `pattern` without %d is kept as it is.
inline std::string numbered(const char* pattern, int number) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

// A numbered family of sprites: the N members of an array, index 0 first, named `name`_1 to
// `name`_N after their numbers; a %d in `image` takes the member's number. The first
// `pointCount` stand at `points`, the others at `elsewhere` (design points).
template <class Owner, std::size_t N>
struct FamilyRow {
    engine::Sprite* (Owner::*members)[N];
    const char* name;
    const char* image;
    const engine::Vec2* points;
    std::size_t pointCount;
    engine::Vec2 elsewhere = {};
    float scale = 1.0f;  // stretched scale; 0 keeps the sprites invisible by size
    std::uint8_t opacity = 255;
    bool visible = true;
};

// Builds the family of `row` in number order as children of `screen` at z-order 0, kept in `owner`.
template <class Owner, std::size_t N>
void buildFamily(KitchenScreen& screen, Owner& owner, const FamilyRow<Owner, N>& row) {
    for (std::size_t index = 0; index < N; ++index) {
        const int number = static_cast<int>(index) + 1;
        auto sprite = engine::Sprite::create(numbered(row.image, number));
        sprite->setName(std::string(row.name) + "_" + std::to_string(number));
        screen.placeAt(*sprite, index < row.pointCount ? row.points[index] : row.elsewhere, row.scale);
        sprite->setOpacity(row.opacity);
        sprite->setVisible(row.visible);
        (owner.*row.members)[index] = screen.addChild(std::move(sprite), 0);
    }
}

// Builds `rows` whose members are the screen's own.
template <class Screen, std::size_t N>
std::array<engine::Node*, N> buildInventory(Screen& screen, const InventoryRow<Screen> (&rows)[N]) {
    return buildInventory<Screen, N>(screen, screen, rows);
}

}  // namespace kitchen
