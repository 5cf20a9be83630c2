#pragma once
// What a part of the assembly station may use of its screen: design points and factors, adding a
// node (or an inventory of rows) to the screen, sounds and the shared action patterns, the z-order
// of the next thing laid on the pizza, the photo and the ad overlay, and a way to report what the
// child did. Nothing else of the screen: its shared controls (Next, Home) and its timers stay the
// screen's, moved on what a part reports.

#include <engine/node.h>
#include <engine/sprite.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "screens/assembly/chef_answers.h"
#include "screens/inventory.h"
#include "screens/kitchen_screen.h"

namespace assembly {

class Kit {
public:
    explicit Kit(kitchen::KitchenScreen& screen) : screen_(screen) {}

    // A design point turned into a position by the factors.
    engine::Vec2 designPoint(double x, double y) const { return screen_.designPoint(x, y); }
    engine::Vec2 designPoint(engine::Vec2 p) const { return screen_.designPoint(p); }
    // The mean of the two factors, for scale-to actions.
    float meanFactor() const { return screen_.meanFactor(); }
    // Scale X = width factor * s, scale Y = height factor * s.
    void stretch(engine::Node& node, float s = 1.0f) const { screen_.stretch(node, s); }
    // Puts `node` at a design point with stretched scale `s`.
    void placeAt(engine::Node& node, engine::Vec2 at, float s = 1.0f) const { screen_.placeAt(node, at, s); }
    // The window size in points.
    engine::Size windowSize() const { return screen_.window_size; }

    // Adds `node` to the screen at z-order `z`; returns it.
    template <class T>
    T* add(std::unique_ptr<T> node, int z) {
        return screen_.addChild(std::move(node), z);
    }
    // Builds `rows` on the screen, each node kept in its member of `owner`.
    template <class Owner, std::size_t N>
    std::array<engine::Node*, N> build(Owner& owner, const kitchen::InventoryRow<Owner> (&rows)[N]) {
        return kitchen::buildInventory(screen_, owner, rows);
    }
    // Builds the numbered family of `row` on the screen, kept in `owner`.
    template <class Owner, std::size_t N>
    void build(Owner& owner, const kitchen::FamilyRow<Owner, N>& row) {
        kitchen::buildFamily(screen_, owner, row);
    }

    // Plays an effect, first cutting every playing effect short when asked.
    static void playEffect(const char* file, bool stopOthersFirst) {
        kitchen::KitchenScreen::playEffect(file, stopOthersFirst);
    }
    // The screen's press pulse.
    engine::ActionPtr pressPulse() const { return screen_.pressPulse(); }

    // The z-order for the next piece, hair or mouth laid on the pizza: one above the last.
    int nextTopZ() { return ++topZ_; }
    // The z-order of the latest laid piece, hair or mouth; 0 before the first.
    int topZ() const { return topZ_; }

    // Photographs `area` (design units) of the screen; the photo's name, or empty.
    std::string photograph(engine::Rect area) const;
    // Lays the ad overlay over the screen; returns it.
    engine::Node* layAdOver();
    // True while the ad overlay covers the screen.
    bool adCovers() const;

    // A part reports what the child did, for whoever answers it (the little chef).
    void tell(const Done& done) const {
        if (listener_) listener_(done);
    }
    void onDone(std::function<void(const Done&)> listener) { listener_ = std::move(listener); }

private:
    kitchen::KitchenScreen& screen_;
    int topZ_ = 0;
    std::function<void(const Done&)> listener_;
};

}  // namespace assembly
