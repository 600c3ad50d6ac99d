/*
 * Checks that both Range overloads keep to their bounds and that reseeding the shared generator
 * replays its sequence.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

using stopgo::platform::Random;

TEST(Random, IntRangeIsHalfOpenAndFloatRangeIsClosed) {
    Random::SetSeed(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        const float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range, here with maximum 2 below minimum 5, gives the minimum, just as the empty
    // range from 5 to 5 does.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, SameSeedReplaysTheSameSequence) {
    Random::SetSeed(42);
    const auto a = Random::NextBits();
    const auto b = Random::Range(0, 1000);
    Random::SetSeed(42);
    EXPECT_EQ(Random::NextBits(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}
