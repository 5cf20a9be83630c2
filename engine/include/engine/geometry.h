#pragma once
// Small value types shared by the whole engine: points, sizes, rectangles, colours, transforms.
// Their arithmetic is compiled in the engine, never inline in a host's code, so a host's compiler flags
// cannot change a box or a touch point by a bit.

#include <cstdint>

// -ffast-math reorders and fuses arithmetic: a replay would no longer give the same trace as elsewhere.
#if defined(__FAST_MATH__) || defined(_M_FP_FAST)
#error "Pizza Kitchen refuses -ffast-math (/fp:fast): traces must be the same on every machine"
#endif

namespace engine {

// A point or vector in canvas units (origin bottom-left, y up).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

Vec2 operator+(Vec2 a, Vec2 b);
Vec2 operator-(Vec2 a, Vec2 b);
Vec2 operator*(Vec2 a, float s);
inline bool operator==(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

// A width and height.
struct Size {
    float width = 0.0f;
    float height = 0.0f;
};

// An axis-aligned rectangle given by its lower-left corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float minX() const { return x; }
    float minY() const { return y; }
    float maxX() const;
    float maxY() const;
    // True when p lies inside or on an edge.
    bool contains(Vec2 p) const;
    // True when the two rectangles overlap or touch.
    bool intersects(const Rect& o) const;
};

// An 8-bit RGBA colour.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // The point p after this transform.
    Vec2 apply(Vec2 p) const;
    // The transform that applies `inner` first, then this one.
    Affine then(const Affine& inner) const;
    // Axis-aligned box around `r` after this transform.
    Rect boundsOf(const Rect& r) const;
    // The inverse transform (identity when not invertible).
    Affine inverted() const;
};

}  // namespace engine
