/*
 * Checks that the random generator repeats itself for equal seeds and that its signed float draw
 * fills its range.
 */
#include <engine/random.h>
#include <gtest/gtest.h>

namespace {

TEST(Random, SameSeedGivesTheSameSequence) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t fromA = a.next();
        EXPECT_EQ(fromA, b.next());
        // One equal draw proves nothing, so differences are gathered over the loop; c is no longer
        // advanced once one is found.
        differs = differs || fromA != c.next();
    }
    EXPECT_TRUE(differs);
    a.reseed(7);
    b.reseed(7);
    EXPECT_EQ(a.next(), b.next());
}

TEST(Random, MinusOneToOneStaysInRangeAndSpreads) {
    engine::Random r(1);
    // Each starts at the opposite end, so the first draw replaces both.
    float low = 1.0f, high = -1.0f;
    for (int i = 0; i < 10000; ++i) {
        const float v = r.minusOneToOne();
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, -0.99f);
    EXPECT_GT(high, 0.99f);
}

}  // namespace
