/*
 * Maps points between canvas units and pixels by the viewport's scale and offset, flipping y.
 */
#include <engine/canvas_mapping.h>

namespace engine {

Vec2 CanvasMapping::toPixels(Vec2 p) const {
    // At scale 2, offset 0 and canvas height 100, y = 30 becomes pixel 140.
    return {viewport.canvas.x + p.x * viewport.scale, viewport.canvas.y + (canvas.height - p.y) * viewport.scale};
}

Vec2 CanvasMapping::toCanvas(Vec2 pixel) const {
    // A zero scale would divide by zero below, so a default point is returned.
    if (viewport.scale <= 0.0f) return {};
    return {(pixel.x - viewport.canvas.x) / viewport.scale,
            canvas.height - (pixel.y - viewport.canvas.y) / viewport.scale};
}

CanvasMapping identityMapping(Size canvas) {
    CanvasMapping m;
    m.viewport.scale = 1.0f;
    m.viewport.canvas = {0, 0, canvas.width, canvas.height};
    m.canvas = canvas;
    return m;
}

}  // namespace engine
