/*
 * Drives an ABAnchoredMover frame by frame and checks the anchored position of the UI element it
 * moves. Each test starts a move or a snap, steps the engine through Frames, then reads the
 * position, IsRunning and the arrival counters kept by the base fixture. The cases cover a single
 * trip, a loop driven by callbacks, another element as the target, and an object with no
 * RectTransform.
 */
#include "toolkit/movers/ABAnchoredMover.h"

#include "MoverTestFixture.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/update/UpdateManager.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

using namespace stopgo;
using platform::GameObject;
using platform::RectTransform;
using toolkit::ABAnchoredMover;

namespace {
// A panel that slides from its anchored position (0, 0) to (0, 120) at 240 units per second.
class ABAnchoredMoverTest : public toolkit::testing::MoverTestFixture {
protected:
    ABAnchoredMoverTest() {
        mover.SetPositions({0.f, 0.f}, {0.f, 120.f});
        mover.SetMovementSpeed(240.f);
        CountArrivals(mover);
    }

    GameObject& panel = GameObject::Create("Panel");
    // Declared between panel and mover because members initialise in this order and both
    // references are built from panel.
    RectTransform& rect = RectTransform::Of(panel);
    ABAnchoredMover& mover = panel.AddComponent<ABAnchoredMover>();
};
} // namespace

TEST_F(ABAnchoredMoverTest, SlidesTheAnchoredPositionAtItsSpeedAndArrivesOnce) {
    mover.MoveToB();
    Frames(15); // a quarter second at 240 units/s
    EXPECT_NEAR(rect.AnchoredPosition().y, 60.f, 1e-3f);
    EXPECT_EQ(rect.AnchoredPosition().x, 0.f);
    EXPECT_TRUE(mover.IsRunning());

    // The whole trip of 120 units takes 30 frames, so 45 in all run well past the arrival.
    Frames(30);
    EXPECT_EQ(bReached, 1);
    EXPECT_EQ(aReached, 0);
    EXPECT_FALSE(mover.IsRunning());
    EXPECT_LE(glm::distance(rect.AnchoredPosition(), glm::vec2(0.f, 120.f)), 0.1f);
    Frames(10);
    EXPECT_EQ(bReached, 1) << "no longer ticking";
}

TEST_F(ABAnchoredMoverTest, ArrivalCallbacksLoopItBackAndForth) {
    subscriptions.push_back(mover.OnBReached.Subscribe([this] { mover.MoveToA(); }));
    subscriptions.push_back(mover.OnAReached.Subscribe([this] { mover.MoveToB(); }));
    // Without slack each leg is the full 120 units, 4 per frame. In 95 frames B is reached near 30
    // and 90 and A near 60, which leaves the panel about five frames into its way back.
    mover.SetTolerance(0.f);
    mover.MoveToB();
    Frames(30 * 3 + 5); // half a second per leg
    EXPECT_EQ(bReached, 2);
    EXPECT_EQ(aReached, 1);
    EXPECT_TRUE(mover.IsRunning());
    EXPECT_GT(rect.AnchoredPosition().y, 0.f);
    EXPECT_LT(rect.AnchoredPosition().y, 120.f);
}

TEST_F(ABAnchoredMoverTest, MovesAnotherElementWhenGivenOneAndSnapsAtOnce) {
    RectTransform& other = RectTransform::Of(GameObject::Create("Other"));
    other.SetAnchoredPosition({5.f, 5.f});
    mover.SetObjectToMove(&other);
    mover.SnapToB();
    EXPECT_EQ(other.AnchoredPosition(), glm::vec2(0.f, 120.f));
    // The mover's own rect must stay put once another element is set.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0.f));
    EXPECT_EQ(bReached, 1);
    EXPECT_FALSE(mover.IsRunning());
}

TEST_F(ABAnchoredMoverTest, WithoutARectToMoveAMoveIsLoggedAndDoesNothing) {
    auto& bare = GameObject::Create("Bare").AddComponent<ABAnchoredMover>();
    std::vector<std::string> errors;
    platform::Log::SetSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    bare.MoveToB();
    // The sink refers to the local vector, so it is removed before the test can return.
    platform::Log::SetSink({});
    EXPECT_FALSE(bare.IsRunning());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "ABAnchoredMover:: (Bare) Component not assigned in the inspector");
}
