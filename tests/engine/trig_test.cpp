#include <engine/trig.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Within a couple of units in the last place of the C library's result, over many turns both ways:
// a wrong quarter, sign or reduction shows as a gross error at some angle.
TEST(Trig, AgreesWithTheMathsLibraryOverManyTurns) {
    constexpr double kTolerance = 4 * std::numeric_limits<double>::epsilon();
    for (double x = -200.0; x <= 200.0; x += 0.0137) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(engine::sin(x), std::sin(x), kTolerance);
        EXPECT_NEAR(engine::cos(x), std::cos(x), kTolerance);
    }
    for (double x : {1e3, -4.5e4, 1.5e6, 3e6, 1e9}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(engine::sin(x), std::sin(x), 1e-6);
        EXPECT_NEAR(engine::cos(x), std::cos(x), 1e-6);
    }
}

// The float versions are the double results rounded once, so they are exact where the angle is.
TEST(Trig, FloatResultsAtTheQuarterTurns) {
    constexpr float kQuarter = 1.57079632679489661923f;
    EXPECT_EQ(engine::sin(0.0f), 0.0f);
    EXPECT_EQ(engine::cos(0.0f), 1.0f);
    EXPECT_EQ(engine::sin(kQuarter), 1.0f);
    EXPECT_EQ(engine::sin(-kQuarter), -1.0f);
    EXPECT_EQ(engine::cos(2 * kQuarter), -1.0f);
    EXPECT_EQ(engine::sin(3 * kQuarter), -1.0f);
    EXPECT_EQ(engine::sin(0.5f), static_cast<float>(std::sin(0.5)));
}

TEST(Trig, NoAngleGivesNoNumber) {
    for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(engine::sin(x)));
        EXPECT_TRUE(std::isnan(engine::cos(x)));
    }
}

}  // namespace
