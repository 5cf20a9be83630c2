#pragma once
// Something to watch while the ad loading bar fills and no ad shows: the little chef tossing dough,
// in the free corner below the bar, over the loading screen's background and clear of the label, the
// bar, the count and every control of a station beneath. Silent; it loops until the bar is full. Its
// pictures stay cached for the next wait, as a screen's do.

#include <engine/node.h>
#include <engine/sprite.h>

namespace kitchen {

// Where the chef stands (a design point): below and right of the bar, by the canvas's right edge.
constexpr engine::Vec2 kWaitShowAt = {650, 175};

// Adds the tossing chef, the sprite `wait_chef` with the dough `wait_chef_dough` as its child, to
// `parent` at z-order `z`, placed and stretched by the screen's factors; returns it.
engine::Sprite* addWaitShow(engine::Node& parent, int z, float widthFactor, float heightFactor);

}  // namespace kitchen
