/*
 * Extrudes small, known splines into road meshes and compares the vertices with numbers that can
 * be worked out by hand. Most tests fill a Settings and pass it with a spline to the local Build
 * helper, which writes into a new Mesh. They then read the result ring by ring: in a flat road
 * vertex 2k is the left edge of ring k and 2k + 1 the right edge. The tests for empty input and
 * for too fine a step create a LogCapture before the extruder runs, so that its warnings are
 * counted.
 */
#include "platform/spline/SplineMeshExtruder.h"
#include "support/LogCapture.h"

#include "platform/spline/Spline.h"

#include "SplineShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace stopgo::platform;
using namespace spline_shapes;

namespace {
using Settings = SplineMeshExtruder::Settings;

// The success flag is dropped here, so a failed build shows only as an empty mesh. The test for
// empty input calls the extruder directly to see the flag.
Mesh Build(const Spline& spline, const Settings& settings) {
    Mesh mesh;
    SplineMeshExtruder(settings).Build(spline, mesh);
    return mesh;
}

// Every triangle winds clockwise seen from the side its normals face (left-handed: the face normal
// cross(b - a, c - a) points the way of the vertex normals).
void ExpectFrontFacesAlongNormals(const Mesh& mesh) {
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const std::uint32_t a = mesh.indices[3 * t], b = mesh.indices[3 * t + 1], c = mesh.indices[3 * t + 2];
        // An ASSERT leaves the helper at once, so a bad index is never used to read the positions
        // below.
        ASSERT_LT(std::max({a, b, c}), mesh.positions.size());
        const glm::vec3 face =
            glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        // The comparison is strict, so a triangle without area fails too: its cross product is
        // zero.
        EXPECT_GT(glm::dot(face, mesh.normals[a]), 0.f) << "triangle " << t;
    }
}
} // namespace

TEST(SplineMeshExtruder, FlatRoadHasOneRingPerStepAndTheGivenWidth) {
    Settings settings;
    settings.width = 4.f;
    settings.step = 1.f;
    const Mesh mesh = Build(StraightZ(2, 10.f), settings);
    // 10 units in steps of 1 make 10 strips, which need 11 rings. That gives 22 vertices and, with
    // two triangles per strip, 20 triangles.
    constexpr std::size_t kRings = 11;
    EXPECT_EQ(mesh.positions.size(), 2 * kRings);
    EXPECT_EQ(mesh.TriangleCount(), 2 * (kRings - 1));
    EXPECT_TRUE(mesh.colors.empty());
    for (std::size_t k = 0; k < kRings; ++k) {
        const glm::vec3 left = mesh.positions[2 * k], right = mesh.positions[2 * k + 1];
        EXPECT_NEAR(glm::distance(left, right), 4.f, 1e-5f);
        EXPECT_NEAR(left.x, -2.f, 1e-5f) << "left is -X when running along +Z";
        ExpectNear(mesh.normals[2 * k], {0, 1, 0}, 1e-5f);
    }
    ExpectFrontFacesAlongNormals(mesh);
    EXPECT_GT(mesh.version, 0u);
}

TEST(SplineMeshExtruder, UvsRunAcrossAndIncreaseAlongTheRoad) {
    Settings settings;
    settings.uvTileLength = 4.f;
    // The step doesn't divide the arc's length of about 15.7, so the last ring has to land on the
    // end by itself for the final v to reach 15.7 / 4 = 3.93.
    settings.step = 0.7f;
    const Mesh mesh = Build(QuarterCircle(10.f), settings);
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    for (std::size_t k = 0; 2 * k + 1 < mesh.uvs.size(); ++k) {
        EXPECT_EQ(mesh.uvs[2 * k].x, 0.f);
        EXPECT_EQ(mesh.uvs[2 * k + 1].x, 1.f);
        // Ring 0 has no ring before it, and the unsigned index 2 * k - 2 would wrap around.
        if (k > 0) {
            EXPECT_GT(mesh.uvs[2 * k].y, mesh.uvs[2 * k - 2].y);
        }
    }
    EXPECT_NEAR(mesh.uvs.back().y, (kPi * 10.f / 2.f) / 4.f, 0.01f) << "v is distance / tile length";
}

TEST(SplineMeshExtruder, WidthFollowsThePointSizes) {
    Spline spline = StraightZ(2, 10.f);
    // Only the end point grows, so the size blends from 1 at the start to 3 at the end. With width
    // 2, the rings at z 5 and z 10 are 2 * 2 = 4 and 2 * 3 = 6 wide.
    SplinePoint end = spline.Point(1);
    end.size = 3.f;
    spline.SetPoint(1, end);
    Settings settings;
    settings.width = 2.f;
    settings.step = 5.f;
    const Mesh sized = Build(spline, settings);
    ASSERT_EQ(sized.positions.size(), 6u);
    EXPECT_NEAR(glm::distance(sized.positions[2], sized.positions[3]), 4.f, 1e-4f) << "halfway: size 2";
    EXPECT_NEAR(glm::distance(sized.positions[4], sized.positions[5]), 6.f, 1e-4f);
    settings.useSize = false;
    const Mesh plain = Build(spline, settings);
    EXPECT_NEAR(glm::distance(plain.positions[4], plain.positions[5]), 2.f, 1e-4f);
}

TEST(SplineMeshExtruder, ThickRoadIsClosedAndEveryFaceWindsClockwiseFromOutside) {
    Settings settings;
    settings.width = 3.f;
    settings.thickness = 0.5f;
    settings.step = 1.f;
    settings.vertexColors = true;
    const Spline arc = QuarterCircle(10.f);
    const Mesh mesh = Build(arc, settings);
    const std::size_t rings = 17; // 15.7 units in steps of 1, plus the end
    // A ring has eight vertices, two for each of the four sides, so that sides meeting at an edge
    // keep their own normals. The two end caps add four each: 8 * 17 + 8 = 144. Triangles are 8
    // per strip and 2 per cap: 8 * 16 + 4 = 132.
    EXPECT_EQ(mesh.positions.size(), 8 * rings + 8);
    EXPECT_EQ(mesh.TriangleCount(), 8 * (rings - 1) + 4);
    EXPECT_EQ(mesh.colors.size(), mesh.positions.size());
    ExpectFrontFacesAlongNormals(mesh);
    float lowest = 1e9f;
    for (auto p : mesh.positions) {
        lowest = std::min(lowest, p.y);
    }
    // The arc lies at y 0, so a lowest vertex at -0.5 means the thickness goes down from the
    // spline rather than half to each side.
    EXPECT_NEAR(lowest, -0.5f, 1e-5f);
}

TEST(SplineMeshExtruder, ClipRangeAndControlPointsPlaceTheRings) {
    // An L-shaped road: the corner always gets a ring, so it stays sharp with a coarse step.
    const Spline l = Polyline({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    Settings settings;
    // The step is longer than the whole 20-unit road, which leaves only the rings at the three
    // control points: six vertices.
    settings.step = 100.f;
    const Mesh corner = Build(l, settings);
    ASSERT_EQ(corner.positions.size(), 6u);
    ExpectNear((corner.positions[2] + corner.positions[3]) * 0.5f, {0, 0, 10}, 1e-4f);

    settings.step = 1.f;
    // The range is in percent and each leg takes half of it. 0.25 is the middle of the first leg,
    // (0, 0, 5), and 0.75 the middle of the second, (5, 0, 10). The mesh still has to run from the
    // lower value to the higher.
    settings.from = 0.75f;
    settings.to = 0.25f; // reversed on purpose
    const Mesh clipped = Build(l, settings);
    ASSERT_FALSE(clipped.positions.empty());
    ExpectNear((clipped.positions.front() + clipped.positions[1]) * 0.5f, {0, 0, 5}, 1e-4f);
    ExpectNear((clipped.positions[clipped.positions.size() - 2] + clipped.positions.back()) * 0.5f,
               {5, 0, 10}, 1e-4f);
    EXPECT_NEAR(clipped.uvs.front().y, 5.f, 1e-4f) << "v counts from the spline's start, not the clip";
}

TEST(SplineMeshExtruder, DashesLeaveGapsAndLiftAboveTheRoad) {
    Settings settings;
    settings.width = 0.2f;
    settings.dashLength = 1.f;
    settings.gapLength = 1.f;
    settings.heightOffset = 0.05f;
    const Mesh mesh = Build(StraightZ(2, 10.f), settings);
    // A dash and a gap take 2 units together, so 10 units hold five dashes. Each dash is a
    // separate strip of two rings and shares no vertices with the next.
    EXPECT_EQ(mesh.positions.size(), 5u * 4u);
    EXPECT_EQ(mesh.TriangleCount(), 5u * 2u);
    for (auto p : mesh.positions) {
        const float inPeriod = std::fmod(p.z, 2.f);
        EXPECT_TRUE(inPeriod < 1e-4f || std::abs(inPeriod - 1.f) < 1e-4f)
            << "no vertex inside a gap: " << p.z;
        EXPECT_NEAR(p.y, 0.05f, 1e-6f);
    }
    ExpectFrontFacesAlongNormals(mesh);
}

TEST(SplineMeshExtruder, NothingToBuildGivesAnEmptyMeshAndOneWarning) {
    stopgo::test::LogCapture log;
    // One extruder makes all three failing builds, because the last check expects a single warning
    // for the three together.
    SplineMeshExtruder extruder;
    Mesh mesh;
    mesh.name = "road";
    // Stale content shows that a failed build clears the geometry instead of leaving it alone,
    // while the name has to survive.
    mesh.positions.push_back({1, 1, 1});
    EXPECT_FALSE(extruder.Build(Spline{}, mesh));
    EXPECT_TRUE(mesh.positions.empty() && mesh.indices.empty());
    EXPECT_EQ(mesh.name, "road");
    // Read after the first failure, so the second one has to raise the version again although the
    // mesh is already empty.
    const std::uint64_t version = mesh.version;
    EXPECT_FALSE(extruder.Build(Polyline({{1, 1, 1}, {1, 1, 1}}), mesh));
    EXPECT_GT(mesh.version, version) << "the renderer must drop its old copy";

    extruder.GetSettings().from = 0.5f;
    extruder.GetSettings().to = 0.5f;
    EXPECT_FALSE(extruder.Build(StraightZ(2, 10.f), mesh)) << "an empty range";
    std::size_t extruderLines = 0;
    // Only lines that name the extruder count, since a degenerate spline logs a line of its own.
    for (const auto& line : log.lines) {
        extruderLines += line.find("SplineMeshExtruder") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(extruderLines, 1u);
}

TEST(SplineMeshExtruder, TooFineAStepIsCoarsenedToTheCap) {
    stopgo::test::LogCapture log;
    Settings settings;
    // Taken literally, this asks for 10 / 1e-7, a hundred million rings.
    settings.step = 1e-7f;
    const Mesh mesh = Build(StraightZ(2, 10.f), settings);
    EXPECT_LE(mesh.positions.size(), 2u * (SplineMeshExtruder::kMaxRings + 2));
    // The lower bound makes sure the step is coarsened only about as far as the cap needs, not to
    // something much rougher.
    EXPECT_GT(mesh.positions.size(), 2u * (SplineMeshExtruder::kMaxRings / 2));
    EXPECT_EQ(log.lines.size(), 1u);
}
