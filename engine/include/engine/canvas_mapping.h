#pragma once
// Conversions between canvas units (origin bottom-left, y up) and surface pixels (origin top-left).

#include <engine/geometry.h>
#include <engine/scene_controller.h>

namespace engine {

// Where a canvas of `canvas` units sits on a surface, as the show-all fit placed it.
struct CanvasMapping {
    Viewport viewport{};
    Size canvas{768, 1024};

    // The surface pixel of a canvas point.
    Vec2 toPixels(Vec2 canvasPoint) const;
    // The canvas point under a surface pixel (fractional; may lie outside the canvas).
    Vec2 toCanvas(Vec2 pixel) const;
};

// One canvas unit per pixel, the canvas filling the whole surface.
CanvasMapping identityMapping(Size canvas);

}  // namespace engine
