/*
 * Checks that a spline component keeps its points in its object's local space while GetPoint and
 * GetSpline give them in world space by default. The world spline is derived from the local one
 * and the transform, so it has to follow a change to either, and its version number shows when it
 * was rebuilt.
 */
#include "platform/spline/SplineComputer.h"

#include "platform/scene/GameObject.h"

#include "SplineShapes.h"

#include <gtest/gtest.h>

using namespace stopgo::platform;
using namespace spline_shapes;

TEST(SplineComputer, WorldPointsAreStoredInTheObjectsLocalSpace) {
    auto& road = GameObject::Create("road");
    road.GetTransform().SetPosition({100, 0, 0});
    road.GetTransform().SetEulerAngles({0, 90, 0});
    road.GetTransform().SetLocalScale({2, 2, 2});
    auto& computer = road.AddComponent<SplineComputer>();
    // Straight segments make the length the plain distance between the two points, so it can be
    // checked by hand.
    computer.LocalSpline().SetType(SplineType::Linear);
    SplinePoint a = At({100, 0, 0}), b = At({100, 0, 20});
    a.handleOut = {0, 0, 4};
    computer.AddPoint(a);
    computer.AddPoint(b);

    ExpectNear(computer.GetPoint(1).position, {100, 0, 20}, 1e-4f);
    ExpectNear(computer.GetPoint(0).handleOut, {0, 0, 4}, 1e-4f);
    // Yawed 90 degrees (local +Z is world +X) and scaled by 2: world +Z 20 is local -X 10.
    ExpectNear(computer.GetPoint(1, SplineComputer::Space::Local).position, {-10, 0, 0}, 1e-4f);
    // The scale of 2 halves the 20 world units between the points to 10 local ones.
    EXPECT_NEAR(computer.LocalSpline().CalculateLength(), 10.f, 1e-4f);
    EXPECT_NEAR(computer.GetSpline().CalculateLength(), 20.f, 1e-3f) << "lengths are in world units";
}

TEST(SplineComputer, MovingTheObjectMovesTheWorldSpline) {
    auto& road = GameObject::Create("road");
    auto& computer = road.AddComponent<SplineComputer>();
    computer.LocalSpline() = Polyline({{0, 0, 0}, {0, 0, 10}});
    ExpectNear(computer.GetSpline().EvaluatePosition(1.f), {0, 0, 10}, 1e-5f);
    // Copied as a number before the move, so it can be compared after the rebuild.
    const std::uint64_t version = computer.GetSpline().Version();

    road.GetTransform().SetPosition({5, 1, 0});
    road.GetTransform().SetEulerAngles({0, 90, 0});
    const Spline& world = computer.GetSpline();
    EXPECT_NE(world.Version(), version);
    // The yaw turns the end point (0, 0, 10) into (10, 0, 0), and the position (5, 1, 0) is then
    // added.
    ExpectNear(world.EvaluatePosition(1.f), {15, 1, 0}, 1e-4f);
    ExpectNear(world.Evaluate(0.5f).forward, {1, 0, 0}, 1e-5f);
    EXPECT_EQ(computer.GetSpline().Version(), world.Version()) << "no rebuild while nothing changes";
}

TEST(SplineComputer, EditsThroughTheComputerShowInTheWorldSpline) {
    auto& computer = GameObject::Create("road").AddComponent<SplineComputer>();
    computer.SetPoints({At({0, 0, 0}), At({0, 0, 10}), At({0, 0, 20})});
    computer.LocalSpline().SetType(SplineType::Linear);
    // This is a copy, so changing its type has no effect on the spline until SetPoint writes it
    // back.
    SplinePoint finish = computer.GetPoint(1);
    finish.type = 2; // the game's tag rides along untouched
    computer.SetPoint(1, finish);
    computer.Refresh();
    EXPECT_EQ(computer.GetSpline().Point(1).type, 2);
    computer.Clear();
    EXPECT_EQ(computer.GetSpline().PointCount(), 0u);
}
