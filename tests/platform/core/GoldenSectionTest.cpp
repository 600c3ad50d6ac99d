/*
 * Checks a search that narrows a bracket around a function's minimum by the golden ratio and
 * returns the middle of what is left.
 */
#include "platform/core/GoldenSection.h"

#include <gtest/gtest.h>

#include <cmath>

using stopgo::platform::GoldenSectionMinimum;

TEST(GoldenSection, FindsTheMinimumOfAConvexFunctionInsideOrAtAnEndOfTheBracket) {
    struct Case {
        const char* name;
        float minimumAt; // where |x - minimumAt| is smallest within [lo, hi]
        float lo, hi;
        float expected;
    };
    // With its minimum outside, the function only rises or only falls across the bracket, so the
    // search closes in on the nearer end: 0 for -1, 1 for 4.
    for (const Case& c : {Case{"inside", 0.3f, 0.f, 1.f, 0.3f}, Case{"off-centre bracket", 2.75f, 2.f, 5.f, 2.75f},
                          Case{"left of the bracket", -1.f, 0.f, 1.f, 0.f},
                          Case{"right of the bracket", 4.f, 0.f, 1.f, 1.f}}) {
        SCOPED_TRACE(c.name);
        const float found = GoldenSectionMinimum([&](float x) { return std::abs(x - c.minimumAt); }, c.lo, c.hi);
        EXPECT_NEAR(found, c.expected, 1e-5f * (c.hi - c.lo));
    }
}

TEST(GoldenSection, CallsTheFunctionOncePerStepPlusTwo) {
    int calls = 0;
    const float found = GoldenSectionMinimum(
        [&](float x) {
            ++calls;
            return (x - 0.5f) * (x - 0.5f);
        },
        0.f, 1.f, 10);
    // Two calls set up the inner points, and each step adds one because it reuses the other: 2 +
    // 10.
    EXPECT_EQ(calls, 12);
    // Ten steps narrow [0, 1] to 0.618^10 (about 0.008) around the minimum.
    EXPECT_NEAR(found, 0.5f, 0.005f);
}

TEST(GoldenSection, NoStepsGiveTheMiddleOfTheBracket) {
    EXPECT_FLOAT_EQ(GoldenSectionMinimum([](float x) { return x; }, 2.f, 4.f, 0), 3.f);
}
