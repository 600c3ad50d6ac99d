/*
 * Checks the easing curves, which map a progress t to an eased value. The end points and the
 * clamping are tested on each curve in kAll, and a table pins chosen values in between. The
 * symmetry test then ties the Out and InOut curves of a family to themselves and to In, which also
 * covers curves that have no row in the table.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace stopgo::platform {
namespace {

// Linear, then ten families of three. The symmetry test walks this array by threes from index 1,
// so a new family must go in whole and in the order In, Out, InOut.
constexpr std::array kAll = {
    EaseType::Linear,     EaseType::InSine,     EaseType::OutSine,     EaseType::InOutSine,
    EaseType::InQuad,     EaseType::OutQuad,    EaseType::InOutQuad,   EaseType::InCubic,
    EaseType::OutCubic,   EaseType::InOutCubic, EaseType::InQuart,     EaseType::OutQuart,
    EaseType::InOutQuart, EaseType::InQuint,    EaseType::OutQuint,    EaseType::InOutQuint,
    EaseType::InExpo,     EaseType::OutExpo,    EaseType::InOutExpo,   EaseType::InCirc,
    EaseType::OutCirc,    EaseType::InOutCirc,  EaseType::InBack,      EaseType::OutBack,
    EaseType::InOutBack,  EaseType::InElastic,  EaseType::OutElastic,  EaseType::InOutElastic,
    EaseType::InBounce,   EaseType::OutBounce,  EaseType::InOutBounce,
};

// The ends are compared exactly, without a tolerance, so a rounding error left by a sine or a
// power at t = 1 would fail here.
TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (EaseType type : kAll) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(Ease::Evaluate(type, 0.f), 0.f);
        EXPECT_EQ(Ease::Evaluate(type, 1.f), 1.f);
        EXPECT_EQ(Ease::Evaluate(type, -0.5f), 0.f);
        EXPECT_EQ(Ease::Evaluate(type, 3.f), 1.f);
    }
}

// One known point of a curve. The expected value may lie outside 0 to 1: InBack at 0.5 is 0.25 *
// (2.70158 * 0.5 - 1.70158) = -0.0876975.
struct MidValue {
    EaseType type;
    float t;
    float expected;
};

// Worked from the curves' definitions (Back's overshoot 1.70158, Elastic's period 0.3).
constexpr MidValue kMidValues[] = {
    {EaseType::Linear, 0.3f, 0.3f},
    {EaseType::InSine, 0.5f, 0.29289322f},  // 1 - cos(pi/4)
    {EaseType::OutSine, 0.5f, 0.70710678f}, // sin(pi/4)
    {EaseType::InOutSine, 0.25f, 0.14644661f},
    {EaseType::InQuad, 0.5f, 0.25f},
    {EaseType::OutQuad, 0.5f, 0.75f},
    {EaseType::InOutQuad, 0.25f, 0.125f},
    {EaseType::InCubic, 0.5f, 0.125f},
    {EaseType::OutCubic, 0.5f, 0.875f},
    {EaseType::InOutCubic, 0.25f, 0.0625f},
    {EaseType::InQuart, 0.5f, 0.0625f},
    {EaseType::OutQuart, 0.5f, 0.9375f},
    {EaseType::InQuint, 0.5f, 0.03125f},
    {EaseType::OutQuint, 0.5f, 0.96875f},
    {EaseType::InExpo, 0.5f, 0.03125f}, // 2^-5
    {EaseType::OutExpo, 0.5f, 0.96875f},
    {EaseType::InCirc, 0.5f, 0.13397460f}, // 1 - sqrt(3/4)
    {EaseType::OutCirc, 0.5f, 0.86602540f},
    {EaseType::InBack, 0.5f, -0.0876975f},
    {EaseType::OutBack, 0.5f, 1.0876975f},
    {EaseType::InElastic, 0.5f, -0.015625f},
    {EaseType::OutElastic, 0.5f, 1.015625f},
    {EaseType::OutBounce, 0.5f, 0.765625f},
    {EaseType::InBounce, 0.5f, 0.234375f},
    {EaseType::OutBounce, 0.25f, 0.47265625f},
};

// OutBounce has two rows because it is made of several parabolas: at 0.25 the first gives 7.5625 *
// 0.0625 = 0.47265625, at 0.5 the second gives 0.015625 + 0.75 = 0.765625.
TEST(Ease, KnownMidValues) {
    for (const auto& c : kMidValues) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_NEAR(Ease::Evaluate(c.type, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, OutMirrorsInAndInOutIsPointSymmetric) {
    // Families in enum order: In, Out, InOut after Linear.
    for (std::size_t f = 1; f + 2 < kAll.size(); f += 3) {
        const EaseType in = kAll[f];
        const EaseType out = kAll[f + 1];
        const EaseType inOut = kAll[f + 2];
        SCOPED_TRACE(static_cast<int>(in));
        EXPECT_NEAR(Ease::Evaluate(inOut, 0.5f), 0.5f, 1e-5f);
        // Samples t from 0.05 to 0.95. For the quadratic family at t = 0.25, Out is 0.4375, which
        // is 1 - 0.75 * 0.75.
        for (float t = 0.05f; t < 1.f; t += 0.1f) {
            EXPECT_NEAR(Ease::Evaluate(out, t), 1.f - Ease::Evaluate(in, 1.f - t), 1e-5f);
            EXPECT_NEAR(Ease::Evaluate(inOut, t), 1.f - Ease::Evaluate(inOut, 1.f - t), 1e-5f);
        }
    }
}

} // namespace
} // namespace stopgo::platform
