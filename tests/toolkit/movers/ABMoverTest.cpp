/*
 * Checks ABMover, which carries a Transform between two point Transforms, by stepping the engine
 * and reading the moved object's position, IsRunning and the arrival counters. Besides plain moves
 * and snaps it covers the ways a move can be cut short: Stop, disabling, and destroying either the
 * mover or the object it moves. Most state lives in the fixture; tests that need a mover with
 * other settings create their own.
 */
#include "toolkit/movers/ABMover.h"

#include "MoverTestFixture.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "toolkit/update/UpdateManager.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

using namespace stopgo;
using platform::GameObject;
using platform::Transform;
using toolkit::ABMover;

namespace {
// Points A and B lie one unit apart on x. No speed is set here, so the frame counts below rest on
// ABMover's default of 2 units per second, or half a second per trip.
class ABMoverTest : public toolkit::testing::MoverTestFixture {
protected:
    ABMoverTest() {
        pointA.SetPosition({0, 0, 0});
        pointB.SetPosition({1, 0, 0});
        mover.SetPoints(&pointA, &pointB);
        mover.SetObjectToMove(&moved);
        CountArrivals(mover);
    }

    Transform& pointA = GameObject::Create("A").GetTransform();
    Transform& pointB = GameObject::Create("B").GetTransform();
    Transform& moved = GameObject::Create("moved").GetTransform();
    // The mover sits on an object of its own, so the moved object can be destroyed while the mover
    // lives on.
    ABMover& mover = GameObject::Create("mover").AddComponent<ABMover>();
};
} // namespace

TEST_F(ABMoverTest, MovesAtItsSpeedAndArrivesWithinTheToleranceOnce) {
    mover.MoveToB();
    EXPECT_TRUE(mover.IsRunning());
    Frames(15); // 2 units/s for a quarter second
    EXPECT_NEAR(moved.Position().x, 0.5f, 1e-4f);
    EXPECT_EQ(bReached, 0);

    Frames(60);
    EXPECT_EQ(bReached, 1);
    EXPECT_EQ(aReached, 0);
    EXPECT_FALSE(mover.IsRunning());
    EXPECT_LE(glm::distance(moved.Position(), pointB.Position()), 0.1f);
    // The object may stop short of B by up to the tolerance, so later frames are compared with
    // where it stopped, not with B.
    const glm::vec3 stoppedAt = moved.Position();
    Frames(10);
    EXPECT_EQ(moved.Position(), stoppedAt) << "no longer ticking";
}

TEST_F(ABMoverTest, ATargetNearerThanOneStepIsReachedInTheFirstTick) {
    moved.SetPosition({0.99f, 0, 0});
    // With no tolerance, only a step that stops at the target can end the move: 0.01 remains,
    // while a frame covers about 0.033 and would overshoot to 1.023.
    mover.SetTolerance(0.f);
    mover.MoveToB();
    Frames(1);
    EXPECT_EQ(bReached, 1);
    EXPECT_EQ(moved.Position(), pointB.Position());
    Frames(5);
    EXPECT_EQ(bReached, 1);
}

TEST_F(ABMoverTest, StopDuringAMoveFiresNothingAndFreezesTheObject) {
    mover.MoveToB();
    Frames(5);
    mover.Stop();
    const glm::vec3 stoppedAt = moved.Position();
    Frames(60);
    EXPECT_EQ(moved.Position(), stoppedAt);
    EXPECT_EQ(bReached, 0);
    EXPECT_FALSE(mover.IsRunning());
}

TEST_F(ABMoverTest, SnapsPlaceTheObjectAndFireAtOnce) {
    mover.SnapToB();
    EXPECT_EQ(moved.Position(), pointB.Position());
    EXPECT_EQ(bReached, 1);
    mover.SnapToA();
    EXPECT_EQ(moved.Position(), pointA.Position());
    EXPECT_EQ(aReached, 1);
    EXPECT_FALSE(mover.IsRunning());
}

TEST_F(ABMoverTest, AnArrivalCallbackMayStartTheWayBack) {
    // MoveToA runs inside the arrival notification, so the mover must not undo the new move once
    // the callback returns.
    subscriptions.push_back(mover.OnBReached.Subscribe([this] { mover.MoveToA(); }));
    subscriptions.push_back(mover.OnAReached.Subscribe([this] { mover.MoveToB(); }));
    mover.SetTolerance(0.f);
    mover.MoveToB();
    Frames(30 * 3 + 5); // half a second per leg
    // B is reached near frames 30 and 90 and A near 60; five frames of the fourth leg remain.
    EXPECT_EQ(bReached, 2);
    EXPECT_EQ(aReached, 1);
    EXPECT_TRUE(mover.IsRunning());
}

TEST_F(ABMoverTest, ADisabledMoverStopsTicking) {
    mover.MoveToB();
    Frames(3);
    mover.SetEnabled(false);
    const glm::vec3 stoppedAt = moved.Position();
    Frames(60);
    EXPECT_EQ(moved.Position(), stoppedAt);
    EXPECT_EQ(bReached, 0);

    mover.SetEnabled(true);
    mover.MoveToB();
    Frames(60);
    EXPECT_EQ(bReached, 1);
}

TEST_F(ABMoverTest, DestroyingTheMoverOrTheMovedObjectMidMoveIsSafe) {
    mover.MoveToB();
    Frames(2);
    platform::SceneManager::Destroy(&moved.GetGameObject());
    Frames(3);
    // The moved reference is no longer usable here, so only the mover is asked.
    EXPECT_FALSE(mover.IsRunning()) << "the moved object is gone";

    auto& other = GameObject::Create("other").AddComponent<ABMover>();
    other.SetPoints(&pointA, &pointB);
    // No object to move is set, so this one moves its own transform, and destroying it removes
    // mover and target together.
    other.MoveToB();
    Frames(2);
    platform::SceneManager::Destroy(&other.GetGameObject());
    Frames(3); // a dangling registration would crash under the sanitizers
}

TEST_F(ABMoverTest, StartSnapsWhenAskedAndMovesItsOwnTransformByDefault) {
    auto& own = GameObject::Create("own").AddComponent<ABMover>();
    own.SetPoints(&pointA, &pointB);
    // The second flag stands for B. Start runs in the first frame, so settings made after
    // AddComponent still take effect.
    own.SetSnapOnStart(false, true);
    Frames(1);
    EXPECT_EQ(own.GetTransform().Position(), pointB.Position());
}

TEST_F(ABMoverTest, AMoveWithoutItsEndIsLoggedAndDoesNothing) {
    std::vector<std::string> errors;
    platform::Log::SetSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    // Only the missing end matters: A is still set, and the move to B is refused with one error.
    mover.SetPoints(&pointA, nullptr);
    mover.MoveToB();
    platform::Log::SetSink({});
    EXPECT_FALSE(mover.IsRunning());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "ABMover:: (mover) Component not assigned in the inspector");
}
