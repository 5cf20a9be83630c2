/*
 * Scales and offsets points between canvas and surface, measuring y from the canvas height because
 * the two spaces count it in opposite directions.
 */
#include <hosts/sdl/canvas_mapping.h>

namespace sdl_render {

engine::Vec2 CanvasMapping::toPixels(engine::Vec2 p) const {
    return {viewport.canvas.x + p.x * viewport.scale, viewport.canvas.y + (canvas.height - p.y) * viewport.scale};
}

engine::Vec2 CanvasMapping::toCanvas(engine::Vec2 pixel) const {
    // Without a usable scale there is nothing to divide by, so the result is a default point.
    if (viewport.scale <= 0.0f) return {};
    return {(pixel.x - viewport.canvas.x) / viewport.scale,
            canvas.height - (pixel.y - viewport.canvas.y) / viewport.scale};
}

bool CanvasMapping::onCanvas(engine::Vec2 pixel) const {
    return viewport.canvas.contains(pixel);
}

CanvasMapping identityMapping(engine::Size canvas) {
    CanvasMapping m;
    m.viewport.scale = 1.0f;
    m.viewport.canvas = {0, 0, canvas.width, canvas.height};
    m.canvas = canvas;
    return m;
}

}  // namespace sdl_render
