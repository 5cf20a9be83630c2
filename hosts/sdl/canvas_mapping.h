#pragma once
// Conversions between canvas units (origin bottom-left, y up) and surface pixels (origin top-left).

#include <engine/geometry.h>
#include <engine/scene_controller.h>

namespace sdl_render {

// Where a canvas of `canvas` units sits on a surface, as the show-all fit placed it.
struct CanvasMapping {
    engine::Viewport viewport{};
    engine::Size canvas{768, 1024};

    // The surface pixel of a canvas point.
    engine::Vec2 toPixels(engine::Vec2 canvasPoint) const;
    // The canvas point under a surface pixel (fractional; may lie outside the canvas).
    engine::Vec2 toCanvas(engine::Vec2 pixel) const;
    // True when the surface pixel lies on the canvas rather than in a letterbox band.
    bool onCanvas(engine::Vec2 pixel) const;
};

// One canvas unit per pixel, the canvas filling the whole surface.
CanvasMapping identityMapping(engine::Size canvas);

}  // namespace sdl_render
