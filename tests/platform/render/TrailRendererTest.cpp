/*
 * Drives a trail frame by frame and checks when points are recorded, how they age and what the
 * stroke and bounds report. Each test gets its own runner from the fixture, and Run moves it
 * before advancing the clock and ticking the simulation, so a tick sees the new position and the
 * new time step.
 */
#include "platform/render/TrailRenderer.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSimulation.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace stopgo::platform;

namespace {
class TrailRendererTest : public testing::Test {
protected:
    TrailRenderer& trail = GameObject::Create("runner").AddComponent<TrailRenderer>();

    // Moves the runner by step along X each frame.
    void Run(int frames, float step, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) {
            trail.GetTransform().Translate({step, 0.f, 0.f});
            Time::BeginFrame(dt);
            RenderSimulation::Tick();
        }
    }
};
} // namespace

TEST_F(TrailRendererTest, GrowsOnePointPerMinVertexDistanceTravelled) {
    trail.SetMinVertexDistance(0.5f);
    Run(1, 0.f);
    ASSERT_EQ(trail.PositionCount(), 1);
    // Steps of 0.125 are exact in binary, so each fourth frame reaches 0.5: 40 / 4 = 10 new points
    // plus the first one.
    Run(40, 0.125f); // 5 units
    EXPECT_EQ(trail.PositionCount(), 11);
    const auto points = trail.Points();
    EXPECT_EQ(points.front().position, glm::vec3(0.f));
    EXPECT_NEAR(points.back().position.x, 5.f, 1e-4f);
    EXPECT_GT(points.front().age, points.back().age);

    Run(60, 0.f); // standing still adds nothing
    EXPECT_EQ(trail.PositionCount(), 11);
}

TEST_F(TrailRendererTest, PointsExpireAfterTheLifetime) {
    trail.SetLifetime(1.f);
    // With no minimum distance, each frame that moves the runner adds a point.
    trail.SetMinVertexDistance(0.f);
    Run(30, 1.f); // half a second of movement
    EXPECT_EQ(trail.PositionCount(), 30);
    // After 70 frames the points from about the first ten are past 60 frames of age; the later
    // ones remain.
    Run(40, 0.f); // the first points are older than a second now
    EXPECT_LT(trail.PositionCount(), 30);
    EXPECT_GT(trail.PositionCount(), 0);
    // Now 100 frames have passed, and even the point from frame 30 is 70 frames old.
    Run(30, 0.f);
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST_F(TrailRendererTest, NotEmittingRecordsNothingAndClearStartsAfresh) {
    trail.SetEmitting(false);
    Run(20, 1.f);
    EXPECT_EQ(trail.PositionCount(), 0);
    trail.SetEmitting(true);
    Run(5, 1.f);
    EXPECT_EQ(trail.PositionCount(), 5);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
    // Clear also forgets the last position, so the next tick records one point here and nothing in
    // between.
    trail.GetTransform().SetPosition({-100.f, 0.f, 0.f}); // a teleport leaves no streak
    Run(1, 0.f);
    ASSERT_EQ(trail.PositionCount(), 1);
    EXPECT_EQ(trail.Points()[0].position, glm::vec3(-100.f, 0.f, 0.f));
}

TEST_F(TrailRendererTest, UnscaledTrailsAgeWhileTimeIsStopped) {
    trail.SetLifetime(0.5f);
    Run(1, 0.f);
    Time::SetTimeScale(0.f);
    // The scaled step is 0, so the point does not age in these 60 frames.
    Run(60, 0.f);
    EXPECT_EQ(trail.PositionCount(), 1);
    trail.SetUsesUnscaledTime(true);
    // On the unscaled clock the same 60 frames make a full second, past the lifetime of 0.5.
    Run(60, 0.f);
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST_F(TrailRendererTest, StrokeRampsWidthAndColourFromHeadToTail) {
    trail.SetWidths(1.f, 0.f);
    trail.SetColors(glm::vec4(1.f), glm::vec4(1.f, 1.f, 1.f, 0.f));
    // 0 is the head and 1 the tail: 1 + (0 - 1) * 0.25 = 0.75.
    EXPECT_FLOAT_EQ(trail.Stroke().WidthAt(0.25f), 0.75f);
    EXPECT_FLOAT_EQ(trail.Stroke().ColorAt(0.5f).w, 0.5f);
    trail.Stroke().SetWidthMultiplier(2.f);
    EXPECT_FLOAT_EQ(trail.Stroke().WidthAt(0.f), 2.f);
}

TEST_F(TrailRendererTest, BoundsCoverThePointsAndTheHead) {
    trail.SetMinVertexDistance(0.f);
    Run(10, 1.f);
    const Bounds b = trail.WorldBounds();
    // The runner moves before the first tick, so the first point lies at x = 1, not 0.
    EXPECT_NEAR(b.Min().x, 1.f, 1e-4f);
    EXPECT_NEAR(b.Max().x, 10.f, 1e-4f);
}
