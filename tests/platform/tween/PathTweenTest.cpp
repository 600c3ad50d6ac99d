/*
 * Checks tweens that move a transform along a path of points: that the path meets its points, that
 * speed is even along its length, and that the object can turn to face its travel. Each test
 * starts a path tween, moves time on by hand and reads the transform back.
 */
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include "TweenTestSupport.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <limits>
#include <vector>

namespace stopgo::platform {
namespace {

using tweentest::Advance;
using tweentest::Step;

class PathFixture : public testing::Test {
protected:
    Transform& transform = GameObject::Create("Flyer").GetTransform();
};

TEST_F(PathFixture, PassesThroughEveryPointAndEndsOnTheLast) {
    transform.SetPosition({0, 0, 0});
    const std::vector<glm::vec3> points{{0, 0, 0}, {2, 3, 0}, {5, 0, 1}, {6, 2, 4}};
    Tween t = Tweens::Path(transform, points, 1.f).SetEase(EaseType::InOutSine);
    // Keeps the smallest distance seen to each point. The legs add up to at least 11.7 units and
    // InOutSine peaks at about 1.57 times the mean speed, so a step of 1/512 s covers roughly
    // 0.036 there, fine enough for the 0.05 limit below.
    std::vector<float> nearest(points.size(), std::numeric_limits<float>::max());
    while (t.IsActive()) {
        Step(1.f / 512.f);
        for (std::size_t i = 0; i < points.size(); ++i) {
            nearest[i] = std::min(nearest[i], glm::distance(transform.Position(), points[i]));
        }
    }
    for (float d : nearest) {
        EXPECT_LT(d, 0.05f);
    }
    EXPECT_EQ(transform.Position(), points.back());
}

// The legs are 2 and 8 units long. Time is shared out by length, so half way is x = 5; an equal
// share of time for each leg would put it at x = 2.
TEST_F(PathFixture, MovesAtConstantSpeedWhateverTheSpacingOfThePoints) {
    transform.SetPosition({0, 0, 0});
    Tweens::Path(transform, {{2, 0, 0}, {10, 0, 0}}, 1.f).SetEase(EaseType::Linear);
    Advance(0.5f);
    EXPECT_NEAR(transform.Position().x, 5.f, 0.1f);
    Advance(0.25f);
    EXPECT_NEAR(transform.Position().x, 7.5f, 0.1f);
}

TEST_F(PathFixture, OrientsAlongTheDirectionOfTravel) {
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition({0, 0, 100});
    parent.GetTransform().SetEulerAngles({0, 90, 0}); // local +Z is world +X
    transform.SetParent(&parent.GetTransform(), false);
    PathOptions options;
    options.local = true;
    options.orientToPath = true;
    // With SetRelative the points are offsets from the start, here the local origin, so the path
    // is 8 units long and half way is z = 4. Travel is along local +Z, yet Forward is checked in
    // world space, where the parent's turn makes it +X.
    Tweens::Path(transform, {{0, 0, 4}, {0, 0, 8}}, 1.f, options).SetRelative().SetEase(EaseType::Linear);
    Advance(0.5f);
    EXPECT_NEAR(transform.LocalPosition().z, 4.f, 0.2f);
    EXPECT_LT(glm::distance(transform.Forward(), glm::vec3(1, 0, 0)), 1e-3f);
    Advance(0.5f);
    EXPECT_LT(glm::distance(transform.LocalPosition(), glm::vec3(0, 0, 8)), 1e-5f);
}

} // namespace
} // namespace stopgo::platform
