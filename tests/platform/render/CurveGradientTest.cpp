/*
 * Pins down how curves and gradients evaluate between, on and outside their keys. Both sort their
 * keys by time and hold the end values beyond them, and both have a defined result with no keys: 0
 * for a curve, opaque white for a gradient.
 */
#include "platform/render/Curve.h"
#include "platform/render/Gradient.h"

#include <gtest/gtest.h>

using namespace stopgo::platform;

TEST(Curve, HoldsTheEndValuesOutsideItsKeys) {
    // The line runs from (1, 2) to (3, 6), a slope of 2, so time 2 gives 2 + 1 * 2 = 4.
    const Curve c = Curve::Linear(1.f, 2.f, 3.f, 6.f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.f), 2.f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.f), 4.f);
    EXPECT_FLOAT_EQ(c.Evaluate(10.f), 6.f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.5f), 0.f);
    EXPECT_FLOAT_EQ(Curve::Constant(3.f).Evaluate(-4.f), 3.f);
}

TEST(Curve, SmoothKeysEaseInAndOut) {
    const Curve c = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    EXPECT_LT(c.Evaluate(0.1f), 0.1f); // slow start
    EXPECT_GT(c.Evaluate(0.9f), 0.9f); // slow stop
}

TEST(Curve, AddedKeysAreSortedAndTwoMakeALine) {
    Curve c;
    EXPECT_EQ(c.AddKey(1.f, 10.f), 0);
    // AddKey returns the index after sorting, so the earlier key also gets 0 and pushes the first
    // one to index 1.
    EXPECT_EQ(c.AddKey(0.f, 0.f), 0);
    ASSERT_EQ(c.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 2.5f);
    c.AddKey(0.5f, 0.f); // a dip through the middle
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.f);
    EXPECT_LT(c.Evaluate(0.25f), 2.5f);
}

TEST(Curve, ConstantSegmentsStep) {
    // The left key's mode governs the segment, and the next key takes over exactly at its own
    // time.
    const Curve c({CurveKey{0.f, 1.f, 0.f, 0.f, CurveInterpolation::Constant}, CurveKey{1.f, 5.f}});
    EXPECT_FLOAT_EQ(c.Evaluate(0.99f), 1.f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.f), 5.f);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    // Alpha reaches 0 at 0.5 while colour is still halfway from red to blue. At 0.25 alpha is 0.5,
    // and after its last key it stays 0.
    const Gradient g({{0.f, {1.f, 0.f, 0.f}}, {1.f, {0.f, 0.f, 1.f}}}, {{0.f, 1.f}, {0.5f, 0.f}});
    EXPECT_EQ(g.Evaluate(0.5f), glm::vec4(0.5f, 0.f, 0.5f, 0.f));
    EXPECT_EQ(g.Evaluate(0.25f).w, 0.5f);
    EXPECT_EQ(g.Evaluate(-1.f), glm::vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(g.Evaluate(2.f), glm::vec4(0.f, 0.f, 1.f, 0.f));
}

TEST(Gradient, FixedModeHoldsEachKeyAndDefaultIsOpaqueWhite) {
    Gradient g = Gradient::TwoColors(glm::vec4(0.f, 0.f, 0.f, 1.f), glm::vec4(1.f));
    g.SetMode(GradientMode::Fixed);
    // Fixed mode takes the last key at or before the time, so black holds until 1 is reached.
    EXPECT_EQ(g.Evaluate(0.9f), glm::vec4(0.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(g.Evaluate(1.f), glm::vec4(1.f));
    EXPECT_EQ(Gradient().Evaluate(0.3f), glm::vec4(1.f));
    EXPECT_EQ(Gradient({}, {}).Evaluate(0.3f), glm::vec4(1.f));
}

TEST(Gradient, KeysOutOfOrderOrRangeAreNormalised) {
    // Time 2 is clamped to 1 and sorted behind 0, which makes 0.5 the midpoint. The empty alpha
    // list counts as opaque.
    const Gradient g({{2.f, {1.f, 1.f, 1.f}}, {0.f, {0.f, 0.f, 0.f}}}, {});
    EXPECT_EQ(g.ColorKeys().front().time, 0.f);
    EXPECT_EQ(g.ColorKeys().back().time, 1.f);
    EXPECT_EQ(g.Evaluate(0.5f), glm::vec4(0.5f, 0.5f, 0.5f, 1.f));
}
