/*
 * Plays punch and shake tweens to their end on one Transform and checks the recorded path: how far
 * it strays, that it ends where it began, and that a reseeded shake repeats exactly. Samples
 * drives the tween phase frame by frame and reads the transform after each step, so no test waits
 * on real time. Where the return is checked, the rest pose is set before the tween is created.
 */
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include "TweenTestSupport.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace stopgo::platform {
namespace {

using tweentest::Step;

class VibrationFixture : public testing::Test {
protected:
    Transform& transform = GameObject::Create("Shaken").GetTransform();
    const glm::vec3 start{1, 2, 3};

    // Local positions frame by frame until the tween ends.
    std::vector<glm::vec3> Samples(Tween t,
                                   glm::vec3 (Transform::*read)() const = &Transform::LocalPosition) {
        std::vector<glm::vec3> out;
        // The cap of 1000 frames, about 15.6 seconds of tween time, ends the loop even if the
        // tween never finishes; a 0.5 second punch needs about 32 frames.
        for (int i = 0; i < 1000 && t.IsActive(); ++i) {
            Step(1.f / 64.f);
            out.push_back((transform.*read)());
        }
        return out;
    }
};

TEST_F(VibrationFixture, PunchSwingsOutAndReturnsToItsStart) {
    transform.SetLocalPosition(start);
    const auto samples = Samples(Tweens::PunchPosition(transform, {0, 1, 0}, 0.5f, 10, 1.f));
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples.back(), start);
    float highest = 0.f;
    float lowest = 0.f;
    for (const auto& p : samples) {
        highest = std::max(highest, p.y - start.y);
        lowest = std::min(lowest, p.y - start.y);
        EXPECT_EQ(p.x, start.x);
    }
    // Frames sample the swing at fixed times and can miss its exact peak, so the lower bound is
    // looser than the full punch of 1.
    EXPECT_GT(highest, 0.8f);
    EXPECT_LE(highest, 1.f + 1e-5f);
    EXPECT_LT(lowest, -0.3f); // full elasticity swings back past the start
}

TEST_F(VibrationFixture, PunchWithoutElasticityNeverCrossesTheStart) {
    transform.SetLocalScale(glm::vec3(1.f));
    const auto samples =
        Samples(Tweens::PunchScale(transform, glm::vec3(0.2f), 0.28f, 1, 0.f), &Transform::LocalScale);
    EXPECT_EQ(samples.back(), glm::vec3(1.f));
    for (const auto& s : samples) {
        EXPECT_GE(s.x, 1.f - 1e-6f);
    }
}

TEST_F(VibrationFixture, ShakeStaysWithinItsStrengthOnItsAxesAndReturns) {
    transform.SetLocalPosition(start);
    const glm::vec3 strength{0.5f, 0.25f, 0.f};
    const auto samples = Samples(Tweens::ShakePosition(transform, 1.f, strength, 10, 45.f));
    EXPECT_EQ(samples.back(), start);
    float moved = 0.f;
    for (const auto& p : samples) {
        const glm::vec3 d = p - start;
        EXPECT_LE(std::abs(d.x), strength.x + 1e-5f);
        EXPECT_LE(std::abs(d.y), strength.y + 1e-5f);
        // An axis with zero strength must not move at all, hence the exact comparison.
        EXPECT_EQ(d.z, 0.f);
        moved = std::max(moved, glm::length(d));
    }
    EXPECT_GT(moved, 0.1f);
}

TEST_F(VibrationFixture, ShakeReplaysWithTheSameSeed) {
    Random::SetSeed(99);
    const auto first =
        Samples(Tweens::ShakeRotation(transform, 0.5f, glm::vec3(10.f)), &Transform::LocalEulerAngles);
    // glm::quat takes w first, so this is the identity. It keeps the second run from starting at
    // whatever rotation the first one left.
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    Random::SetSeed(99);
    const auto second =
        Samples(Tweens::ShakeRotation(transform, 0.5f, glm::vec3(10.f)), &Transform::LocalEulerAngles);
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace stopgo::platform
