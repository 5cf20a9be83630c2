#include <engine/geometry.h>

#include <algorithm>

namespace engine {

// Each output axis is a sum of one term per input axis, so its extremes are the sums of each
// term's extremes: no need to visit the four corners.
Rect Affine::boundsOf(const Rect& r) const {
    const float ax0 = a * r.minX(), ax1 = a * r.maxX(), cy0 = c * r.minY(), cy1 = c * r.maxY();
    const float bx0 = b * r.minX(), bx1 = b * r.maxX(), dy0 = d * r.minY(), dy1 = d * r.maxY();
    const float minX = tx + std::min(ax0, ax1) + std::min(cy0, cy1);
    const float maxX = tx + std::max(ax0, ax1) + std::max(cy0, cy1);
    const float minY = ty + std::min(bx0, bx1) + std::min(dy0, dy1);
    const float maxY = ty + std::max(bx0, bx1) + std::max(dy0, dy1);
    return {minX, minY, maxX - minX, maxY - minY};
}

Affine Affine::inverted() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
