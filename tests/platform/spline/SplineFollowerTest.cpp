/*
 * Moves a follower along known splines and checks its position and the exact sequence of events it
 * raises. Movement comes either from a speed applied by engine steps or from a direct Move, and
 * both report control points and ends in the order they are passed. Placing the follower with
 * SetDistance or SetPercent reports nothing. The fixture records events as text, and Take empties
 * that record, so each check covers only what happened since the last one.
 */
#include "platform/spline/SplineFollower.h"
#include "support/LogCapture.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/spline/SplineComputer.h"

#include "SplineShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace stopgo::platform;
using namespace spline_shapes;

namespace {
// Dividing a distance by this gives the speed that covers it in one engine step.
constexpr float kFrame = 1.f / 60.f;

// A road of 11 points 10 units apart along +Z and a runner on it; events are recorded in order,
// control points as their index and the ends as "end" and "begin".
class SplineFollowerTest : public testing::Test {
protected:
    // The fixture keeps plain pointers to components on created objects and does not delete them.
    // The subscriptions go into subs because their callbacks write to this fixture.
    void SetUp() override {
        road = &GameObject::Create("road").AddComponent<SplineComputer>();
        road->LocalSpline() = StraightZ(11, 10.f);
        runner = &GameObject::Create("runner").AddComponent<SplineFollower>();
        runner->SetSpline(road);
        subs += runner->OnNode().Add([this](int i) { events.push_back(std::to_string(i)); });
        subs += runner->OnEndReached().Add([this] { events.push_back("end"); });
        subs += runner->OnBeginningReached().Add([this] { events.push_back("begin"); });
    }
    // Hands over the recorded events and leaves the list empty in one step.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(kFrame);
        }
    }

    Engine engine;
    SplineComputer* road = nullptr;
    SplineFollower* runner = nullptr;
    SubscriptionBag subs;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// Both ends are included and the direction follows from their order: (1, 3) gives 1, 2, 3 and (9,
// 0) counts down from 9 to 0.
Events Indices(int from, int to) {
    Events out;
    for (int i = from; from <= to ? i <= to : i >= to; from <= to ? ++i : --i) {
        out.push_back(std::to_string(i));
    }
    return out;
}
} // namespace

TEST_F(SplineFollowerTest, PassesEveryControlPointOnceInOrderWhateverTheStep) {
    // Distance per frame; 10 lands exactly on every point, 250 crosses the whole road in one frame.
    for (const float step : {0.5f, 3.f, 7.f, 10.f, 25.f, 99.f, 250.f}) {
        runner->SetDistance(0.f);
        runner->SetSpeed(step / kFrame);
        Take();
        // Enough frames to cover the 100 units, plus some standing at the end to show that "end"
        // is not repeated. A step of 7 gives 14 + 3 = 17 frames; 250 gives 0 + 3.
        Frames(static_cast<int>(100.f / step) + 3);
        // Index 0 is missing because the follower starts on that point, and leaving a point is not
        // a pass.
        Events expected = Indices(1, 10);
        expected.push_back("end");
        EXPECT_EQ(Take(), expected) << "step " << step;
        EXPECT_NEAR(runner->Distance(), 100.f, 1e-4f);
    }
}

TEST_F(SplineFollowerTest, MovesAtItsSpeedInWorldUnitsPerSecond) {
    runner->SetSpeed(12.f);
    Frames(60);
    EXPECT_NEAR(runner->Distance(), 12.f, 1e-3f);
    ExpectNear(runner->GetTransform().Position(), {0, 0, 12}, 1e-3f);
    runner->SetSpeed(0.f);
    Frames(30);
    EXPECT_NEAR(runner->Distance(), 12.f, 1e-3f) << "speed 0 stays";
    // In 12 units only the point at distance 10 was passed.
    EXPECT_EQ(Take(), Indices(1, 1));
}

TEST_F(SplineFollowerTest, SpeedZeroStaysAndReportsNothing) {
    runner->SetDistance(35.f);
    Frames(20);
    EXPECT_NEAR(runner->Distance(), 35.f, 1e-4f);
    ExpectNear(runner->GetTransform().Position(), {0, 0, 35}, 1e-4f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SplineFollowerTest, BackwardPassesPointsInReverseAndStopsAtTheStart) {
    runner->SetDistance(100.f);
    // The frames go from 100 to 55, to 10 and then to 0, where the last move is cut short; the
    // fourth frame reports nothing more.
    runner->SetSpeed(-45.f / kFrame);
    Frames(4);
    Events expected = Indices(9, 0);
    expected.push_back("begin");
    EXPECT_EQ(Take(), expected);
    EXPECT_FLOAT_EQ(runner->Distance(), 0.f);
}

TEST_F(SplineFollowerTest, ArrivingOnAPointIsAPassLeavingItIsNot) {
    struct Move {
        float by;
        Events expected;
    };
    // The distances reached are 10, 15, 10, 5, 10, 10 and 0. Point 1 is reported on each arrival
    // from either side, but not when leaving it or on the move by 0.
    const Move moves[] = {
        {10.f, {"1"}}, {5.f, {}}, {-5.f, {"1"}}, {-5.f, {}}, {5.f, {"1"}}, {0.f, {}}, {-10.f, {"0", "begin"}},
    };
    for (const auto& m : moves) {
        runner->Move(m.by);
        EXPECT_EQ(Take(), m.expected) << "move by " << m.by << " to " << runner->Distance();
    }
}

TEST_F(SplineFollowerTest, ClampStopsAtTheEndAndReportsItOnce) {
    // This is 10 units per frame, so the end is reached after about ten of the thirty frames.
    runner->SetSpeed(600.f);
    Frames(30);
    Take();
    Frames(5);
    EXPECT_TRUE(Take().empty());
    EXPECT_FLOAT_EQ(runner->GetPercent(), 1.f);
}

TEST_F(SplineFollowerTest, LoopWrapsAroundAnOpenSplineThroughBothEnds) {
    runner->SetWrapMode(SplineFollower::WrapMode::Loop);
    runner->SetDistance(95.f);
    runner->Move(10.f);
    // On an open spline the last and first points are separate, so the wrap reports 10, the end
    // and then 0 before the remaining 5 units are covered.
    EXPECT_EQ(Take(), (Events{"10", "end", "0"}));
    EXPECT_NEAR(runner->Distance(), 5.f, 1e-4f);
    runner->Move(-10.f);
    EXPECT_EQ(Take(), (Events{"0", "begin", "10"}));
    EXPECT_NEAR(runner->Distance(), 95.f, 1e-4f);
}

TEST_F(SplineFollowerTest, LoopOnAClosedSplineReportsEveryLapOfALargeStep) {
    road->LocalSpline() = Polyline({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, true); // 40 long
    runner->SetWrapMode(SplineFollower::WrapMode::Loop);
    runner->SetDistance(5.f);
    runner->Move(100.f); // two and a half laps
    // From 5 the move runs to 105, which is two laps of 40 plus 25. The closing point is point 0
    // itself, so it appears after "end" and there is no index 4.
    EXPECT_EQ(Take(), (Events{"1", "2", "3", "end", "0", "1", "2", "3", "end", "0", "1", "2"}));
    EXPECT_NEAR(runner->Distance(), 25.f, 1e-3f);
    runner->Move(1e6f); // far more laps than are reported
    Events events = Take();
    // A lap gives at most five events, four points and one end, and the bound leaves room for one
    // partial lap. Events are limited, but the travelled distance still counts the whole move.
    EXPECT_LE(events.size(), static_cast<std::size_t>(5 * (SplineFollower::kMaxLapsPerStep + 1)));
    EXPECT_TRUE(std::isfinite(runner->Distance()));
    EXPECT_GE(runner->Travelled(), 1e6f);
}

TEST_F(SplineFollowerTest, CoincidentPointsAreAllReportedInOrder) {
    road->LocalSpline() = Polyline({{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {0, 0, 5}, {0, 0, 10}});
    runner->Move(7.f);
    // Points 1, 2 and 3 all lie at distance 5, and each is still reported; going back, they come
    // in reverse order.
    EXPECT_EQ(Take(), (Events{"1", "2", "3"}));
    runner->Move(-7.f);
    EXPECT_EQ(Take(), (Events{"3", "2", "1", "0", "begin"}));
}

TEST_F(SplineFollowerTest, DuringANodeCallbackTheFollowerStandsOnThatPoint) {
    std::vector<float> seen;
    subs += runner->OnNode().Add([&](int) {
        seen.push_back(runner->Distance());
        seen.push_back(runner->GetTransform().Position().z);
    });
    runner->Move(25.f);
    // Two values per callback, distance and then world z: the transform is already updated when
    // the callback runs, not just the distance.
    const float expected[] = {10, 10, 20, 20};
    ASSERT_EQ(seen.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(seen[i], expected[i], 1e-4f);
    }
    EXPECT_NEAR(runner->Distance(), 25.f, 1e-4f);
}

TEST_F(SplineFollowerTest, PlacingTheFollowerFromACallbackEndsTheMove) {
    subs += runner->OnNode().Add([&](int i) {
        if (i == 3) {
            // The rest of the 80 units is dropped, so points 4 to 8 are not reported and the
            // distance set here is not overwritten when Move returns.
            runner->SetDistance(2.f);
        }
    });
    runner->Move(80.f);
    EXPECT_EQ(Take(), (Events{"1", "2", "3"}));
    EXPECT_NEAR(runner->Distance(), 2.f, 1e-4f);
}

TEST_F(SplineFollowerTest, PoseFollowsTheTangentAndNormalWithAnOffset) {
    road->LocalSpline() = QuarterCircle(10.f);
    runner->SetOffset({1.f, 2.f, 0.f});
    runner->SetPercent(0.5f);
    const SplineSample& at = runner->Sample();
    EXPECT_NEAR(runner->GetPercent(), 0.5f, 1e-4f);
    const Transform& t = runner->GetTransform();
    // The sample stays on the spline itself; the offset is applied along its right and up
    // directions, so it turns with the curve.
    ExpectNear(t.Position(), at.position + at.right * 1.f + at.up * 2.f, 1e-4f);
    ExpectNear(t.Forward(), at.forward, 1e-4f);
    ExpectNear(t.Up(), {0, 1, 0}, 1e-4f);
    ExpectNear(t.Forward(), glm::normalize(glm::vec3(-1, 0, 1)), 1e-3f, "heading across the arc's middle");
    EXPECT_TRUE(Take().empty()) << "placing reports no control point";
}

TEST_F(SplineFollowerTest, TravelledCountsBothDirections) {
    runner->Move(30.f);
    runner->Move(-10.f);
    runner->Move(-50.f); // only 20 left before the start
    // The last move counts only the 20 units it could make, so the sum is 30 + 10 + 20.
    EXPECT_NEAR(runner->Travelled(), 60.f, 1e-4f);
    runner->ResetTravelled();
    EXPECT_EQ(runner->Travelled(), 0.f);
}

TEST_F(SplineFollowerTest, DegenerateOrMissingSplinesNeverMoveNorReport) {
    // Has to be in place before the spline is replaced, so that the message about it is counted.
    stopgo::test::LogCapture log;
    road->LocalSpline() = Polyline({{3, 0, 3}});
    runner->SetSpeed(50.f);
    Frames(3);
    EXPECT_FLOAT_EQ(runner->Distance(), 0.f);
    ExpectNear(runner->GetTransform().Position(), {3, 0, 3}, 1e-5f);

    // A speed that is not a number becomes 0, and an infinite move must leave the distance finite,
    // so later steps never work with such a value.
    runner->SetSpeed(std::nanf(""));
    EXPECT_EQ(runner->Speed(), 0.f);
    runner->Move(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isfinite(runner->Distance()));

    // The follower outlives its road: afterwards GetSpline gives null, and further steps with a
    // valid speed raise no events.
    SceneManager::Destroy(&road->GetGameObject());
    Frames(2);
    EXPECT_EQ(runner->GetSpline(), nullptr);
    runner->SetSpeed(10.f);
    Frames(2);
    EXPECT_TRUE(Take().empty());
    // The degenerate spline is met on several frames but logged once, and stepping without a
    // spline logs nothing.
    EXPECT_EQ(log.lines.size(), 2u) << "the one-point spline and the bad speed, once each";
}
