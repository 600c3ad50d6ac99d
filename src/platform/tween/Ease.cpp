/*
 * Maps linear progress from 0 to 1 onto an easing curve. Evaluate clamps its input, returns the
 * end points directly and otherwise picks a formula by type, with the power and bounce families
 * going through the helpers above it. Back and elastic curves leave the 0 to 1 range on the way,
 * so a caller must cope with values slightly outside it.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stopgo::platform::Ease {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// The factor 1.525 makes up for the halved height of each half of InOutBack: InBack and InOutBack
// both dip to about -0.1.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.f * kPi / 3.f;       // a period of 0.3
constexpr float kElasticInOut = 2.f * kPi / 4.5f; // a period of 0.45 over each half

float Pow(float t, int n) {
    float r = 1.f;
    for (int i = 0; i < n; ++i) {
        r *= t;
    }
    return r;
}

float InPow(float t, int n) {
    return Pow(t, n);
}
float OutPow(float t, int n) {
    return 1.f - Pow(1.f - t, n);
}
float InOutPow(float t, int n) {
    return t < 0.5f ? Pow(2.f, n - 1) * Pow(t, n) : 1.f - Pow(-2.f * t + 2.f, n) * 0.5f;
}

// Four parabolas that touch 1 where they join. As n equals d squared, the first reaches 1 at t =
// 1/d; the second has its low point of 0.75 at 1.5/d and is back at 0.75 + 0.25 = 1 at 2/d.
// Changing n or d alone would open gaps between the arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) {
        return n * t * t;
    }
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
} // namespace

float Evaluate(EaseType type, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // Curves whose formulas miss the end points by a rounding error are pinned to them.
    if (t == 0.f || t == 1.f) {
        return t;
    }
    switch (type) {
    case EaseType::Linear:
        return t;
    case EaseType::InSine:
        return 1.f - std::cos(t * kPi * 0.5f);
    case EaseType::OutSine:
        return std::sin(t * kPi * 0.5f);
    case EaseType::InOutSine:
        return -(std::cos(kPi * t) - 1.f) * 0.5f;
    case EaseType::InQuad:
        return InPow(t, 2);
    case EaseType::OutQuad:
        return OutPow(t, 2);
    case EaseType::InOutQuad:
        return InOutPow(t, 2);
    case EaseType::InCubic:
        return InPow(t, 3);
    case EaseType::OutCubic:
        return OutPow(t, 3);
    case EaseType::InOutCubic:
        return InOutPow(t, 3);
    case EaseType::InQuart:
        return InPow(t, 4);
    case EaseType::OutQuart:
        return OutPow(t, 4);
    case EaseType::InOutQuart:
        return InOutPow(t, 4);
    case EaseType::InQuint:
        return InPow(t, 5);
    case EaseType::OutQuint:
        return OutPow(t, 5);
    case EaseType::InOutQuint:
        return InOutPow(t, 5);
    case EaseType::InExpo:
        // The formula tends to 2^-10, about 0.001, at t = 0, so the early return above is what
        // makes the curve start at exactly 0.
        return std::exp2(10.f * t - 10.f);
    case EaseType::OutExpo:
        return 1.f - std::exp2(-10.f * t);
    case EaseType::InOutExpo:
        return t < 0.5f ? std::exp2(20.f * t - 10.f) * 0.5f : (2.f - std::exp2(-20.f * t + 10.f)) * 0.5f;
    case EaseType::InCirc:
        // The clamp keeps the square root's argument from going negative, which would give NaN.
        return 1.f - std::sqrt(1.f - t * t);
    case EaseType::OutCirc:
        return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case EaseType::InOutCirc:
        return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) * 0.5f
                        : (std::sqrt(1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f)) + 1.f) * 0.5f;
    case EaseType::InBack:
        return (kBack + 1.f) * t * t * t - kBack * t * t;
    case EaseType::OutBack: {
        // u runs from -1 to 0, which plays the InBack shape backwards and overshoots 1 before
        // settling.
        const float u = t - 1.f;
        return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
    }
    case EaseType::InOutBack: {
        const float u = 2.f * t;
        return t < 0.5f
                   ? u * u * ((kBackInOut + 1.f) * u - kBackInOut) * 0.5f
                   : ((u - 2.f) * (u - 2.f) * ((kBackInOut + 1.f) * (u - 2.f) + kBackInOut) + 2.f) * 0.5f;
    }
    case EaseType::InElastic:
        // The phase 10.75 puts the sine at -pi/2 when t = 1, so the curve arrives at -1 * -1 = 1.
        return -std::exp2(10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * kElastic);
    case EaseType::OutElastic:
        return std::exp2(-10.f * t) * std::sin((t * 10.f - 0.75f) * kElastic) + 1.f;
    case EaseType::InOutElastic:
        // At t = 0.5 the sine's argument is -1.125 * kElasticInOut = -pi/2, so both halves meet at
        // 0.5.
        return t < 0.5f
                   ? -(std::exp2(20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * kElasticInOut)) * 0.5f
                   : std::exp2(-20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * kElasticInOut) * 0.5f +
                         1.f;
    case EaseType::InBounce:
        return 1.f - OutBounce(1.f - t);
    case EaseType::OutBounce:
        return OutBounce(t);
    case EaseType::InOutBounce:
        // Each half squeezes a full bounce into half the time and height: t = 0.25 gives (1 -
        // OutBounce(0.5)) * 0.5 = (1 - 0.765625) * 0.5, about 0.117.
        return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) * 0.5f : (1.f + OutBounce(2.f * t - 1.f)) * 0.5f;
    }
    // Reached only by a value that matches no case, which is eased linearly.
    return t;
}

} // namespace stopgo::platform::Ease
