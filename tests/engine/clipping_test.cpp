#include <engine/clipping.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    auto canvas = DotCanvas::create({768, 1024});
    canvas->drawDot({100.0f, 900.0f}, 30.0f, kWhite);
    const engine::AlphaMask& m = canvas->mask();
    EXPECT_EQ(m.width, 768);
    EXPECT_EQ(m.height, 1024);
    EXPECT_EQ(coverageAt(m, 100, 900), 255);
    EXPECT_EQ(coverageAt(m, 100, 124), 0);
}

TEST(DotCanvas, SpansTheSizeItIsGivenRoundedUpToWholeTexels) {
    resource_test::World world;
    auto canvas = DotCanvas::create({1536, 1024.5f});
    canvas->drawDot({1500.0f, 1010.0f}, 30.0f, kWhite);
    EXPECT_EQ(canvas->mask().width, 1536);
    EXPECT_EQ(canvas->mask().height, 1025);
    EXPECT_TRUE(canvas->covers({1500, 1024}));
    EXPECT_EQ(DotCanvas::create({-1, 0})->mask().coverage.size(), 0u);
}

TEST(DotCanvas, FillsACircleWithASoftEdge) {
    resource_test::World world;
    auto canvas = DotCanvas::create({768, 1024});
    canvas->drawDot({200.0f, 300.0f}, 30.0f, kWhite);
    const struct {
        Vec2 p;
        bool covered;
    } cases[] = {
        {{200, 300}, true},  {{228, 300}, true},  {{200, 272}, true}, {{220, 320}, true},   {{232, 300}, false},
        {{200, 333}, false}, {{225, 325}, false}, {{-5, 300}, false}, {{200, 5000}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(canvas->covers(c.p), c.covered) << c.p.x << "," << c.p.y;
    const engine::AlphaMask& m = canvas->mask();
    const std::uint8_t edge = coverageAt(m, 221, 321);  // texel centre 30.4 from the dot centre
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

// The coverage of the exact circle with one texel of soft edge, worked out texel by texel.
std::uint8_t exactCoverage(int x, int y, Vec2 centre, float radius) {
    const float dx = static_cast<float>(x) + 0.5f - centre.x, dy = static_cast<float>(y) + 0.5f - centre.y;
    const float inside = std::min(1.0f, std::max(0.0f, radius + 0.5f - std::sqrt(dx * dx + dy * dy)));
    return static_cast<std::uint8_t>(std::lround(inside * 255.0f));
}

TEST(DotCanvas, StampedDotsMatchTheExactCircleWithinAFewShadesAtTheEdge) {
    resource_test::World world;
    // A centre rounded to an eighth of a texel moves by at most a sixteenth along each axis: a 0.09 texel
    // shift of the one-texel soft edge.
    constexpr int kEdge = 24;
    const struct {
        Vec2 centre;
        float radius;
        int shades;  // largest difference allowed from the exact circle
    } cases[] = {
        {{300, 400}, 30, 0},          {{120.3f, 640.77f}, 30, kEdge}, {{333.5f, 101.125f}, 12, kEdge},
        {{0.4f, 1023.9f}, 30, kEdge}, {{767.2f, -3.6f}, 20, kEdge},   {{401.0625f, 500.9375f}, 30, kEdge},
        {{384.3f, 512.6f}, 90, 0},  // too big for a stamp: worked out texel by texel
    };
    for (const auto& c : cases) {
        auto canvas = DotCanvas::create({768, 1024});
        // Twice, so the second dot comes from the stamp the first one made.
        canvas->drawDot(c.centre, c.radius, kWhite);
        canvas->drawDot(c.centre, c.radius, kWhite);
        const engine::AlphaMask& m = canvas->mask();
        int worst = 0;
        for (int y = 0; y < m.height; ++y) {
            for (int x = 0; x < m.width; ++x) {
                worst = std::max(worst, std::abs(coverageAt(m, x, y) - exactCoverage(x, y, c.centre, c.radius)));
            }
        }
        EXPECT_LE(worst, c.shades) << "dot at " << c.centre.x << "," << c.centre.y << " radius " << c.radius;
    }
}

TEST(DotCanvas, EachDotRecordsTheClippedBoxThatHoldsEveryTexelItChanged) {
    resource_test::World world;
    auto canvas = DotCanvas::create({768, 1024});
    const struct {
        Vec2 centre;
        float radius;
    } dots[] = {{{384, 512}, 30}, {{5, 1020}, 30}, {{-100, -100}, 30}, {{760, 3}, 12}};
    for (const auto& dot : dots) {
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

// A finger holding the sauce tool can move anywhere, however far off the canvas: such a dot changes
// nothing and records an empty box (before, its box came from ints out of range).
TEST(DotCanvas, DotsFarOffTheMaskChangeNothing) {
    resource_test::World world;
    auto canvas = DotCanvas::create({768, 1024});
    const Vec2 far[] = {{1e10f, 500}, {-1e10f, 500}, {384, 1e10f}, {384, -3e9f}, {3e38f, -3e38f}, {2e9f, 2e9f}};
    for (const Vec2& centre : far) {
        canvas->drawDot(centre, 30, kWhite);
        EXPECT_FLOAT_EQ(canvas->mask().dotBoxes.back().width, 0.0f) << centre.x << "," << centre.y;
        EXPECT_FLOAT_EQ(canvas->mask().dotBoxes.back().height, 0.0f) << centre.x << "," << centre.y;
    }
    for (std::uint8_t texel : canvas->mask().coverage) ASSERT_EQ(texel, 0);
    canvas->drawDot({384, 512}, 1e10f, kWhite);
    EXPECT_TRUE(canvas->covers({0, 0}));
    EXPECT_TRUE(canvas->covers({767, 1023}));
}

TEST(ClippingRegion, OwnsItsStencil) {
    resource_test::World world;
    auto stencil = DotCanvas::create({768, 1024});
    DotCanvas* raw = stencil.get();
    auto region = engine::ClippingRegion::create(std::move(stencil));
    EXPECT_EQ(region->stencil(), raw);
    EXPECT_STREQ(region->kindName(), "ClippingRegion");
}

}  // namespace
