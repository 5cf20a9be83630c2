/*
 * Checks the 2D affine transform: bounding boxes, inversion, and the fallback when no inverse
 * exists.
 */
#include <engine/geometry.h>
#include <gtest/gtest.h>

namespace {

using engine::Affine;
using engine::Rect;
using engine::Vec2;

TEST(Affine, BoundsOfRotatedRectangleCoversAllFourCorners) {
    // A quarter turn clockwise (y up) about the origin, then a shift.
    const Affine turn{0.0f, -1.0f, 1.0f, 0.0f, 10.0f, 20.0f};
    // (x, y) goes to (y + 10, 20 - x), so x runs from 10 to 60 and y from -80 to 20.
    const Rect box = turn.boundsOf({0, 0, 100, 50});
    EXPECT_FLOAT_EQ(box.x, 10.0f);
    EXPECT_FLOAT_EQ(box.y, -80.0f);
    EXPECT_FLOAT_EQ(box.width, 50.0f);
    EXPECT_FLOAT_EQ(box.height, 100.0f);
}

TEST(Affine, InvertedUndoesTheTransform) {
    const Affine t{2.0f, 0.5f, -1.0f, 3.0f, 7.0f, -4.0f};
    const Vec2 p{12.5f, -3.0f};
    const Vec2 back = t.inverted().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
}

TEST(Affine, SingularTransformInvertsToIdentity) {
    // The determinant is 1 * 4 - 2 * 2 = 0, so the point must come back unchanged.
    const Affine flat{1.0f, 2.0f, 2.0f, 4.0f, 5.0f, 5.0f};
    const Affine inv = flat.inverted();
    const Vec2 p = inv.apply({3.0f, 4.0f});
    EXPECT_EQ(p, (Vec2{3.0f, 4.0f}));
}

}  // namespace
