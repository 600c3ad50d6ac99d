/*
 * Evaluates curves whose answers are known beforehand, such as straight lines, a square and a
 * quarter circle, and compares positions, frames, lengths and projections. Two measures of place
 * run through the tests: percent, which gives each segment an equal share whatever its length, and
 * distance in world units. Many checks convert between the two or reach one place by both. The
 * tests with degenerate points or bad indices create a LogCapture before the spline, so that lines
 * logged while building it are counted as well.
 */
#include "platform/spline/Spline.h"
#include "support/LogCapture.h"

#include "SplineShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace stopgo::platform;
using namespace spline_shapes;

namespace {
// Measured in radians from +X towards +Z, so it runs from 0 to pi / 2 along QuarterCircle. Height
// is ignored.
float AngleInGround(glm::vec3 p) {
    return std::atan2(p.z, p.x);
}
} // namespace

TEST(Spline, StraightLineEvaluatesByPercentAndByDistance) {
    // Uneven spacing: percent is per segment, distance is in world units.
    const Spline s = Polyline({{0, 0, 0}, {0, 0, 10}, {0, 0, 30}});
    EXPECT_NEAR(s.CalculateLength(), 30.f, 1e-4f);
    // Two segments take half the percent range each: 0.25 is halfway along the 10-unit one, z 5,
    // and 0.75 halfway along the 20-unit one, z 20.
    ExpectNear(s.EvaluatePosition(0.25f), {0, 0, 5}, 1e-4f);
    ExpectNear(s.EvaluatePosition(0.75f), {0, 0, 20}, 1e-4f);
    ExpectNear(s.EvaluateAtDistance(20.f).position, {0, 0, 20}, 1e-3f);
    // Distance 20 is 10 units into the second segment of 20, so the percent is 0.5 + 0.5 * 10 / 20
    // = 0.75.
    EXPECT_NEAR(s.PercentAtDistance(20.f), 0.75f, 1e-5f);
    EXPECT_NEAR(s.DistanceAtPercent(0.25f), 5.f, 1e-4f);
    // The ends are given in reverse and the length still comes out positive: 20 - 5 = 15.
    EXPECT_NEAR(s.CalculateLength(0.75f, 0.25f), 15.f, 1e-4f);

    const SplineSample mid = s.Evaluate(0.6f);
    ExpectNear(mid.forward, {0, 0, 1}, 1e-5f);
    ExpectNear(mid.up, {0, 1, 0}, 1e-5f);
    // Right is cross(up, forward): with +Y up and +Z forward that is +X.
    ExpectNear(mid.right, {1, 0, 0}, 1e-5f);
    ExpectNear(mid.Rotation() * glm::vec3(0, 0, 1), mid.forward, 1e-5f, "rotation turns +Z onto forward");
}

TEST(Spline, ControlPointsSitAtTheirPercentAndDistance) {
    const Spline s = Polyline({{0, 0, 0}, {0, 0, 10}, {5, 0, 10}, {5, 0, 40}});
    // Running sums of the three legs, which are 10, 5 and 30 long.
    const float distances[] = {0.f, 10.f, 15.f, 45.f};
    for (std::size_t i = 0; i < s.PointCount(); ++i) {
        // Three segments join the four points, so point i sits at i / 3 however long the legs are.
        EXPECT_FLOAT_EQ(s.PointPercent(i), static_cast<float>(i) / 3.f);
        EXPECT_NEAR(s.PointDistance(i), distances[i], 1e-4f);
        ExpectNear(s.Evaluate(s.PointPercent(i)).position, s.Point(i).position, 1e-5f);
    }
    EXPECT_FLOAT_EQ(s.PointPercent(99), 1.f) << "an index out of range is clamped";
}

TEST(Spline, TravelMovesByWorldUnitsAndClampsAtTheEndsOfAnOpenSpline) {
    const Spline s = Polyline({{0, 0, 0}, {0, 0, 10}, {0, 0, 30}});
    struct Case {
        float from, distance, expectedZ;
    };
    // The start percent stands for a place, and the distance is added in units from there. 0.25 is
    // z 5, and 5 more gives 10; 0.75 is z 20, and 15 back gives 5. The two rows with 100 units run
    // past an end and stop on it.
    const Case cases[] = {
        {0.f, 20.f, 20.f},   {0.25f, 5.f, 10.f},  {0.75f, -15.f, 5.f},
        {0.5f, 100.f, 30.f}, {0.5f, -100.f, 0.f}, {0.4f, 0.f, 8.f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(s.EvaluatePosition(s.Travel(c.from, c.distance)).z, c.expectedZ, 1e-3f)
            << "from " << c.from << " by " << c.distance;
    }
}

TEST(Spline, QuarterCircleMatchesTheCircleAtEverySampling) {
    constexpr float r = 10.f;
    // The cubic is not an exact circle, so a tight check of place needs the same curve at the
    // finest sampling rather than the ideal angle d / r.
    Spline reference = QuarterCircle(r);
    reference.SetSamplesPerSegment(Spline::kMaxSamplesPerSegment);
    struct Case {
        int samples;
        float placeTolerance; // distance -> percent is linear within a sample, so coarse is rough
    };
    for (const auto [samples, placeTolerance] : {Case{2, 0.1f}, Case{16, 5e-3f}, Case{64, 5e-4f}}) {
        Spline s = QuarterCircle(r);
        s.SetSamplesPerSegment(samples);
        const float length = s.CalculateLength();
        // This holds even with two samples. Two straight chords across the arc would give about
        // 15.31 instead of 15.71, which is 2.6% short and would fail.
        EXPECT_NEAR(length, kPi * r / 2.f, 0.001f * length) << samples;
        for (int k = 0; k <= 10; ++k) {
            const SplineSample at = s.Evaluate(static_cast<float>(k) / 10.f);
            EXPECT_NEAR(glm::length(at.position), r, 0.0005f * r);
            // The tangent of a circle run from +X towards +Z, to within the cubic's small error.
            const float angle = AngleInGround(at.position);
            // A dot product of 0.99999 leaves room for about 0.26 degrees between the two
            // directions.
            EXPECT_GT(glm::dot(at.forward, glm::vec3(-std::sin(angle), 0.f, std::cos(angle))), 0.99999f);
            EXPECT_NEAR(glm::length(at.forward), 1.f, 1e-5f);
        }
        // By distance: the angle swept is distance / radius (to the cubic's own error), and the place
        // matches a finely sampled copy to within the sampling's error.
        for (const float d : {1.f, 5.f, 7.85f, 12.f, 15.f}) {
            const glm::vec3 at = s.EvaluateAtDistance(d).position;
            EXPECT_NEAR(AngleInGround(at), d / r, 0.01f) << samples << " at " << d;
            EXPECT_LT(glm::distance(at, reference.EvaluateAtDistance(d).position), placeTolerance)
                << samples << " at " << d;
            // Travelling d from the start and asking for distance d are two ways to one place, so
            // they have to agree far more closely than either agrees with the reference.
            EXPECT_LT(glm::distance(s.EvaluatePosition(s.Travel(0.f, d)), at), 1e-5f);
        }
    }
}

TEST(Spline, PercentAndDistanceConvertBothWays) {
    Spline s;
    SplinePoint a = At({0, 0, 0}), b = At({4, 2, 9}), c = At({-3, 0, 20});
    // The handles at b point in opposite directions, so the curve passes b without a kink. The
    // uneven points and handles keep distance from growing evenly with percent, so a plain scaling
    // by the total length would not pass.
    a.handleOut = {6, 0, 1};
    b.handleIn = {-1, -1, -5};
    b.handleOut = {1, 1, 5};
    c.handleIn = {4, 0, -1};
    s.SetPoints({a, b, c});
    for (int k = 0; k <= 20; ++k) {
        const float p = static_cast<float>(k) / 20.f;
        EXPECT_NEAR(s.PercentAtDistance(s.DistanceAtPercent(p)), p, 1e-5f);
    }
    // Starts below zero so that the first distance, 0 at percent 0, passes the strict comparison.
    float previous = -1.f;
    for (int k = 0; k <= 40; ++k) {
        const float d = s.DistanceAtPercent(static_cast<float>(k) / 40.f);
        EXPECT_GT(d, previous) << "distance grows with percent";
        previous = d;
    }
}

TEST(Spline, CatmullRomPassesThroughEveryPointAlongItsNeighbours) {
    const std::vector<glm::vec3> points = {{0, 0, 0}, {5, 0, 10}, {0, 3, 20}, {-5, 0, 30}};
    Spline s = Polyline(points);
    // The type changes after the points are in, so the linear shape has to be replaced.
    s.SetType(SplineType::CatmullRom);
    for (std::size_t i = 0; i < points.size(); ++i) {
        ExpectNear(s.Evaluate(s.PointPercent(i)).position, points[i], 1e-4f);
    }
    // The tangent at an inner point runs parallel to the line between its two neighbours. For
    // point 1 that is (0, 3, 20), normalised.
    const glm::vec3 along = glm::normalize(points[2] - points[0]);
    ExpectNear(s.Evaluate(s.PointPercent(1)).forward, along, 1e-4f);
}

TEST(Spline, AutoHandlesMakeASmoothCurveThroughThePoints) {
    Spline s;
    for (glm::vec3 p : {glm::vec3{0, 0, 0}, glm::vec3{10, 0, 10}, glm::vec3{0, 0, 20}}) {
        SplinePoint point = At(p);
        point.autoHandles = true;
        point.handleOut = {100, 100, 100}; // ignored while automatic
        s.AddPoint(point);
    }
    ExpectNear(s.Evaluate(0.5f).position, {10, 0, 10}, 1e-4f);
    // The two samples lie in different segments, so nearly equal directions mean that the handles
    // on both sides of the middle point line up.
    const glm::vec3 before = s.Evaluate(0.5f - 1e-4f).forward, after = s.Evaluate(0.5f + 1e-4f).forward;
    EXPECT_GT(glm::dot(before, after), 0.9999f) << "no kink at the middle point";
    // The outer points both have x 0, so the line between them, and with it the middle tangent,
    // runs along +Z.
    ExpectNear(s.Evaluate(0.5f).forward, {0, 0, 1}, 1e-4f);
    // Mirror-symmetric points give a mirror-symmetric curve.
    const glm::vec3 q1 = s.EvaluatePosition(0.3f), q2 = s.EvaluatePosition(0.7f);
    // The mirror plane is z 10: percent p answers to 1 - p, x and y stay, and z becomes 20 - z.
    ExpectNear(q1, {q2.x, q2.y, 20.f - q2.z}, 1e-4f);
}

TEST(Spline, ClosedSplineWrapsPercentDistanceAndTravel) {
    // A square with sides of 10. Closing it adds a fourth segment from the last point to the
    // first, so the length is 40 and point 3 sits at 3 / 4 instead of 1.
    const Spline s = Polyline({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, true);
    EXPECT_EQ(s.SegmentCount(), 4u);
    EXPECT_NEAR(s.CalculateLength(), 40.f, 1e-3f);
    EXPECT_FLOAT_EQ(s.PointPercent(3), 0.75f);
    ExpectNear(s.EvaluatePosition(1.f), {0, 0, 0}, 1e-5f);
    ExpectNear(s.EvaluatePosition(0.875f), {5, 0, 0}, 1e-4f, "the closing segment runs back to the start");
    ExpectNear(s.EvaluatePosition(1.125f), s.EvaluatePosition(0.125f), 1e-5f);
    // 0.875 is distance 35, and 10 more is 45, which wraps to 5 on the first side. In the other
    // direction 0.125 is distance 5, and 10 back is -5, which wraps to 35, the middle of the
    // closing side.
    ExpectNear(s.EvaluatePosition(s.Travel(0.875f, 10.f)), {0, 0, 5}, 1e-3f);
    ExpectNear(s.EvaluatePosition(s.Travel(0.125f, -10.f)), {5, 0, 0}, 1e-3f);
    ExpectNear(s.EvaluateAtDistance(-5.f).position, {5, 0, 0}, 1e-3f);
}

TEST(Spline, FrameFollowsPointNormalsAndStaysOrthonormal) {
    Spline s = Polyline({{0, 0, 0}, {0, 0, 10}});
    SplinePoint banked = s.Point(1);
    banked.normal = glm::normalize(glm::vec3(1, 1, 0.5f)); // not perpendicular to the road on purpose
    s.SetPoint(1, banked);
    for (const float p : {0.f, 0.5f, 1.f}) {
        const SplineSample at = s.Evaluate(p);
        EXPECT_NEAR(glm::dot(at.up, at.forward), 0.f, 1e-5f);
        EXPECT_NEAR(glm::length(at.up), 1.f, 1e-5f);
        ExpectNear(at.right, glm::cross(at.up, at.forward), 1e-5f);
    }
    // Taking the part along +Z out of (1, 1, 0.5) leaves (1, 1, 0), which is then normalised.
    ExpectNear(s.Evaluate(1.f).up, glm::normalize(glm::vec3(1, 1, 0)), 1e-4f);
    // A normal along the curve (a road climbing straight up) still gives a frame.
    const SplineSample up = Polyline({{0, 0, 0}, {0, 10, 0}}).Evaluate(0.5f);
    // The default normal is +Y and so is the curve, so their cross product is zero and the frame
    // needs another direction to start from.
    EXPECT_NEAR(glm::dot(up.up, up.forward), 0.f, 1e-5f);
    EXPECT_NEAR(glm::length(up.right), 1.f, 1e-5f);
}

TEST(Spline, ProjectFindsTheNearestPlace) {
    constexpr float r = 10.f;
    const Spline arc = QuarterCircle(r);
    struct Case {
        glm::vec3 point;
        float expectedAngle;
    };
    // The nearest place on a circle lies on the ray from its centre through the point, so the
    // first two rows expect the point's own angle. The last two lie beyond the ends and expect the
    // end angles, 0 and pi / 2.
    const Case cases[] = {
        {{2 * r * std::cos(0.5f), 3.f, 2 * r * std::sin(0.5f)}, 0.5f},       // outside, above the ground
        {{0.5f * r * std::cos(1.2f), 0.f, 0.5f * r * std::sin(1.2f)}, 1.2f}, // inside
        {{r, 0.f, -5.f}, 0.f},                                               // before the start
        {{-4.f, 0.f, r}, kPi / 2},                                           // past the end
    };
    for (const auto& c : cases) {
        const SplineSample at = arc.Project(c.point);
        EXPECT_NEAR(AngleInGround(at.position), c.expectedAngle, 1e-3f);
        // On a circle the distance is angle times radius, so 0.5 radians is 5 units.
        EXPECT_NEAR(at.distance, c.expectedAngle * r, 0.02f);
        EXPECT_NEAR(at.percent, arc.PercentAtDistance(at.distance), 1e-4f);
    }
    const Spline line = Polyline({{0, 0, 0}, {0, 0, 10}, {0, 0, 30}});
    // The offsets of 3 in x and 1 in y are perpendicular to the line and drop out, which leaves z
    // 12, 2 units into the second segment.
    const SplineSample on = line.Project({3, 1, 12});
    ExpectNear(on.position, {0, 0, 12}, 1e-3f);
    EXPECT_NEAR(on.distance, 12.f, 1e-3f);
}

TEST(Spline, CoincidentPointsGiveAZeroStretchWithAUsableFrame) {
    // The middle one of the three segments has no length, yet it keeps its third of the percent
    // range. Every percent from 1 / 3 to 2 / 3 is the same place, z 5.
    const Spline s = Polyline({{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {0, 0, 10}});
    EXPECT_NEAR(s.CalculateLength(), 10.f, 1e-4f);
    EXPECT_FLOAT_EQ(s.PointDistance(1), s.PointDistance(2));
    const SplineSample inside = s.Evaluate(0.5f); // the middle of the zero-length segment
    ExpectNear(inside.position, {0, 0, 5}, 1e-5f);
    // A segment without length has no direction of its own; +Z is the direction of both its
    // neighbours.
    ExpectNear(inside.forward, {0, 0, 1}, 1e-5f);
    ExpectNear(s.EvaluateAtDistance(7.5f).position, {0, 0, 7.5f}, 1e-3f);
    ExpectNear(s.EvaluatePosition(s.Travel(0.f, 0.f)), {0, 0, 0}, 1e-6f, "travelling nothing stays put");
}

TEST(Spline, DegenerateInputGivesFiniteDefinedResultsAndLogsOnce) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        // A function rather than a finished spline, so that the spline is built while the
        // LogCapture of its own case is alive.
        std::function<Spline()> make;
        glm::vec3 position; // what every evaluation gives
        std::size_t logLines;
    };
    const Case cases[] = {
        {"no points", [] { return Spline{}; }, {0, 0, 0}, 1},
        {"one point",
         [] {
             return Polyline({{1, 2, 3}});
         },
         {1, 2, 3},
         1},
        {"all coincident",
         [] {
             return Polyline({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
         },
         {1, 2, 3},
         1},
        {"non-finite point",
         [nan] {
             Spline s;
             SplinePoint p = At({nan, 0, 0});
             p.handleOut = {0, std::numeric_limits<float>::infinity(), 0};
             p.size = nan;
             // The position, a handle and the size are all bad here and the next point is bad as
             // well, yet one line has to cover them all.
             s.AddPoint(p);
             s.AddPoint(At({nan, nan, nan}));
             return s;
         },
         {0, 0, 0},
         2}, // the bad values, then the coincident points they became
    };
    for (const auto& c : cases) {
        stopgo::test::LogCapture log;
        const Spline s = c.make();
        // The second round repeats the same calls on the same spline, which shows that a problem
        // is logged once and not on each call.
        for (int round = 0; round < 2; ++round) {
            for (const float p : {0.f, 0.5f, 1.f, nan}) {
                const SplineSample at = s.Evaluate(p);
                ExpectNear(at.position, c.position, 1e-6f, c.name);
                EXPECT_TRUE(Finite(at.forward) && Finite(at.up) && Finite(at.right)) << c.name;
                EXPECT_NEAR(glm::length(at.forward), 1.f, 1e-5f) << c.name;
                EXPECT_TRUE(std::isfinite(at.size)) << c.name;
            }
            EXPECT_EQ(s.CalculateLength(), 0.f) << c.name;
            ExpectNear(s.EvaluateAtDistance(3.f).position, c.position, 1e-6f, c.name);
            EXPECT_EQ(s.PercentAtDistance(3.f), 0.f) << c.name;
            // The start of 0.2 is not kept: on a spline without length, travel gives percent 0.
            EXPECT_EQ(s.Travel(0.2f, 5.f), 0.f) << c.name;
            ExpectNear(s.Project({5, 5, 5}).position, c.position, 1e-6f, c.name);
        }
        // NaN input is its own problem, reported once on top of the case's own.
        EXPECT_EQ(log.lines.size(), c.logLines + 1) << c.name;
    }
}

TEST(Spline, BadIndexIsLoggedAndIgnored) {
    stopgo::test::LogCapture log;
    Spline s = Polyline({{0, 0, 0}, {0, 0, 10}});
    // Indices 5 and 7 lie beyond the two points, and a refused edit must leave the version alone.
    const std::uint64_t version = s.Version();
    s.SetPoint(5, At({1, 1, 1}));
    s.RemovePoint(7);
    EXPECT_EQ(s.Version(), version);
    EXPECT_EQ(s.Point(9).position, glm::vec3(0.f));
    EXPECT_EQ(s.PointCount(), 2u);
    // One line stands for all three bad indices: the write, the removal and the read.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Spline, EditsChangeTheVersionAndTheGeometry) {
    Spline s = StraightZ(3, 10.f);
    // Asking for the length before the edits means that a value kept from here would show up as
    // stale further down.
    EXPECT_NEAR(s.CalculateLength(), 20.f, 1e-4f);
    const std::uint64_t before = s.Version();
    s.AddPoint(At({0, 0, 50}));
    EXPECT_NE(s.Version(), before);
    EXPECT_NEAR(s.CalculateLength(), 50.f, 1e-4f);
    s.RemovePoint(0);
    // Removing the point at z 0 leaves a road from z 10 to z 50.
    EXPECT_NEAR(s.CalculateLength(), 40.f, 1e-4f);
    s.Clear();
    EXPECT_EQ(s.SegmentCount(), 0u);
}
