/*
 * Checks the canvas of round dots that serves as a stencil, and the region that owns such a
 * canvas. Drawing a dot changes both the coverage bytes and the list of dot boxes in one mask, and
 * the tests compare those two with each other and with point queries.
 */
#include <engine/clipping.h>
#include <gtest/gtest.h>

#include "resource_fake_host.h"

namespace {

using engine::DotCanvas;
using engine::Vec2;

constexpr engine::Color kWhite{255, 255, 255, 255};

// Rows are stored one after another, width bytes each, so (100, 900) on a 768-wide mask is byte
// 900 * 768 + 100. The caller keeps x and y inside the mask.
std::uint8_t coverageAt(const engine::AlphaMask& m, int x, int y) {
    return m.coverage[static_cast<std::size_t>(y) * m.width + x];
}

TEST(DotCanvas, CoversTheCanvasOneTexelPerUnitRowZeroAtTheBottom) {
    resource_test::World world;
    auto canvas = DotCanvas::create();
    canvas->drawDot({100.0f, 900.0f}, 30.0f, kWhite);
    const engine::AlphaMask& m = canvas->mask();
    EXPECT_EQ(m.width, 768);
    EXPECT_EQ(m.height, 1024);
    EXPECT_EQ(coverageAt(m, 100, 900), 255);
    // Row 124 is 1024 - 900, where the dot would appear if row zero were at the top.
    EXPECT_EQ(coverageAt(m, 100, 124), 0);
}

TEST(DotCanvas, FillsACircleWithASoftEdge) {
    resource_test::World world;
    auto canvas = DotCanvas::create();
    canvas->drawDot({200.0f, 300.0f}, 30.0f, kWhite);
    const struct {
        Vec2 p;
        bool covered;
    } cases[] = {
        {{200, 300}, true},  {{228, 300}, true},  {{200, 272}, true}, {{220, 320}, true},   {{232, 300}, false},
        {{200, 333}, false}, {{225, 325}, false}, {{-5, 300}, false}, {{200, 5000}, false},
    };
    // Distances from the centre decide: (220, 320) is 28.3 away and covered, (225, 325) is 35.4
    // away and not. Points off the canvas must answer false.
    for (const auto& c : cases) EXPECT_EQ(canvas->covers(c.p), c.covered) << c.p.x << "," << c.p.y;
    const engine::AlphaMask& m = canvas->mask();
    const std::uint8_t edge = coverageAt(m, 221, 321);  // texel centre 30.4 from the dot centre
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

TEST(DotCanvas, EachDotRecordsTheClippedBoxThatHoldsEveryTexelItChanged) {
    resource_test::World world;
    auto canvas = DotCanvas::create();
    const struct {
        Vec2 centre;
        // One dot inside, one over the left and top edges, one wholly outside, and one over the
        // right and bottom edges.
        float radius;
    } dots[] = {{{384, 512}, 30}, {{5, 1020}, 30}, {{-100, -100}, 30}, {{760, 3}, 12}};
    for (const auto& dot : dots) {
        // A copy, since the next dot changes the canvas's own bytes.
        const std::vector<std::uint8_t> before = canvas->mask().coverage;
        canvas->drawDot(dot.centre, dot.radius, kWhite);
        const engine::AlphaMask& m = canvas->mask();
        const engine::Rect box = m.dotBoxes.back();
        EXPECT_GE(box.minX(), 0.0f);
        EXPECT_GE(box.minY(), 0.0f);
        EXPECT_LE(box.maxX(), 768.0f);
        EXPECT_LE(box.maxY(), 1024.0f);
        for (int y = 0; y < m.height; ++y) {
            for (int x = 0; x < m.width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * m.width + x;
                if (before[at] == m.coverage[at]) continue;
                ASSERT_TRUE(x >= box.minX() && x < box.maxX() && y >= box.minY() && y < box.maxY())
                    << "texel " << x << "," << y << " changed outside the box of dot " << dot.centre.x << ","
                    << dot.centre.y;
            }
        }
    }
    EXPECT_EQ(canvas->dotCount(), 4u);
    EXPECT_FLOAT_EQ(canvas->mask().dotBoxes[2].width, 0.0f);  // entirely off the mask
    EXPECT_TRUE(canvas->covers({384, 512}));
    EXPECT_TRUE(canvas->covers({10, 1015}));
}

TEST(ClippingRegion, OwnsItsStencil) {
    resource_test::World world;
    auto stencil = DotCanvas::create();
    // Taken before the move, which leaves the unique_ptr empty.
    DotCanvas* raw = stencil.get();
    auto region = engine::ClippingRegion::create(std::move(stencil));
    EXPECT_EQ(region->stencil(), raw);
    EXPECT_STREQ(region->kindName(), "ClippingRegion");
}

}  // namespace
