/*
 * Plane geometry for points, rectangles and affine transforms, where a transform maps x to a*x +
 * c*y + tx and y to b*x + d*y + ty.
 */
#include <engine/geometry.h>

#include <algorithm>

namespace engine {

Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}

float Rect::maxX() const {
    return x + width;
}
float Rect::maxY() const {
    return y + height;
}
// Edges count as inside, and in intersects rectangles that merely touch overlap.
bool Rect::contains(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}
bool Rect::intersects(const Rect& o) const {
    return !(o.minX() > maxX() || o.maxX() < minX() || o.minY() > maxY() || o.maxY() < minY());
}

Vec2 Affine::apply(Vec2 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

// The result applies inner first and this transform second, so a parent calls it with its child's
// transform.
Affine Affine::then(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

// Each output axis is a sum of one term per input axis, so its extremes are the sums of each
// term's extremes: no need to visit the four corners.
Rect Affine::boundsOf(const Rect& r) const {
    // A quarter turn (a=0, b=1, c=-1, d=0) takes a 2x1 box at the origin to x -1..0 and y 0..2.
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
    // A scale of zero flattens the plane and has no inverse; the default transform is returned
    // instead of dividing by zero.
    if (det == 0.0f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
