/*
 * Builds vertex lists from particles, trails, lines and texts and checks the resulting geometry,
 * colours and order. Each test creates scene objects, which Build then finds through
 * RenderRegistry rather than being handed them. The outcome is one shared vertex array plus
 * chunks, each naming a range of it by first and count together with its shading, blending and
 * depth. Quads and stroke segments take six vertices each, which is where the expected counts come
 * from.
 */
#include "platform/backend/sdl_gl/DynamicDrawList.h"

#include "platform/backend/sdl_gl/SceneView.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSimulation.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/Fonts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace stopgo::platform {
namespace {

// A camera at the origin looking along +Z: camera-facing geometry lies in planes of constant z.
class DynamicDrawListTest : public testing::Test {
protected:
    DynamicDrawListTest() { _camera = &GameObject::Create("camera").AddComponent<Camera>(); }

    // Each call refills the same _list, so chunk references and vertex spans from an earlier call
    // should be read before calling again.
    const DynamicDrawList& Build() {
        DynamicDrawList::Sources sources{RenderRegistry::ParticleSystems(), RenderRegistry::Trails(),
                                         RenderRegistry::Lines(), RenderRegistry::Texts(), &Fonts::Default()};
        _list.Build(SceneView::FromCamera(*_camera), sources);
        return _list;
    }

    // A system whose particles appear only through Emit and stay where they were emitted, so that
    // their positions and sizes can be predicted.
    ParticleSystem& StillParticles() {
        auto& system = GameObject::Create("particles").AddComponent<ParticleSystem>();
        auto& s = system.Settings();
        s.playOnAwake = false;
        s.startSpeed = FloatRange::Constant(0.f);
        s.startSize = FloatRange::Constant(2.f);
        s.startColor = ColorRange::Constant({1.f, 1.f, 1.f, 0.5f});
        s.shape.type = ParticleShape::Point;
        // In world space, moving the emitter afterwards leaves particles already emitted in place;
        // the depth-order test relies on this.
        s.simulationSpace = ParticleSimulationSpace::World;
        // The settings are changed after the component was added, so anything it may have started
        // by then is stopped and removed.
        system.Stop(ParticleStopBehavior::StopEmittingAndClear);
        return system;
    }

    std::span<const DynamicVertex> VerticesOf(const DynamicDrawList::Chunk& chunk) const {
        return _list.Vertices().subspan(chunk.first, chunk.count);
    }

    Camera* _camera = nullptr;
    DynamicDrawList _list;
};

TEST_F(DynamicDrawListTest, ParticlesAreCameraFacingQuadsOfTheirSizeDrawnBackToFront) {
    auto& system = StillParticles();
    system.SetMaterial(Material::Create("tint", {1.f, 0.5f, 1.f, 1.f}));
    system.GetTransform().SetPosition({0.f, 0.f, 10.f});
    // The near particle is emitted first, so the far one can only lead the list if the particles
    // are really sorted.
    system.Emit(1);
    system.GetTransform().SetPosition({0.f, 0.f, 20.f});
    system.Emit(1);

    const auto& list = Build();
    ASSERT_EQ(list.Chunks().size(), 1u);
    const auto& chunk = list.Chunks()[0];
    EXPECT_EQ(chunk.shading, DynamicShading::SoftDisc);
    EXPECT_FALSE(chunk.additive);
    const auto v = VerticesOf(chunk);
    ASSERT_EQ(v.size(), 12u);
    for (std::size_t quad = 0; quad < 2; ++quad) {
        const float z = quad == 0 ? 20.f : 10.f; // the far one first
        float minX = 1e9f;
        float maxX = -1e9f;
        for (std::size_t i = quad * 6; i < quad * 6 + 6; ++i) {
            EXPECT_FLOAT_EQ(v[i].position.z, z);
            // Particle colour times material tint: (1, 1, 1, 0.5) by (1, 0.5, 1, 1).
            EXPECT_EQ(v[i].color, glm::vec4(1.f, 0.5f, 1.f, 0.5f));
            minX = std::min(minX, v[i].position.x);
            maxX = std::max(maxX, v[i].position.x);
        }
        EXPECT_FLOAT_EQ(maxX - minX, 2.f);
    }
}

TEST_F(DynamicDrawListTest, AdditiveParticlesAreMarkedSo) {
    auto& system = StillParticles();
    auto glow = Material::Create("glow");
    glow->SetBlend(BlendMode::Additive);
    system.SetMaterial(glow);
    system.GetTransform().SetPosition({0.f, 0.f, 10.f});
    system.Emit(3);
    ASSERT_EQ(Build().Chunks().size(), 1u);
    EXPECT_TRUE(_list.Chunks()[0].additive);
    EXPECT_EQ(_list.Chunks()[0].count, 18u);
}

TEST_F(DynamicDrawListTest, ATrailNarrowsAndFadesFromItsHeadToItsOldestPoint) {
    auto& trail = GameObject::Create("runner").AddComponent<TrailRenderer>();
    trail.SetLifetime(1.f);
    // No minimum distance, so even the short steps of 0.1 below each leave a point.
    trail.SetMinVertexDistance(0.f);
    trail.SetWidths(1.f, 0.f);
    trail.SetColors({1.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 0.f});
    trail.GetTransform().SetPosition({-2.f, 0.f, 10.f});
    for (int i = 0; i < 30; ++i) { // half a second along +X
        trail.GetTransform().Translate({0.1f, 0.f, 0.f});
        // The clock moves on before the simulation ticks, so each tick covers one sixtieth of a
        // second and the 30 rounds add up to 0.5 s.
        Time::BeginFrame(1.f / 60.f);
        RenderSimulation::Tick();
    }
    trail.GetTransform().Translate({0.1f, 0.f, 0.f}); // the head is ahead of the last point

    const auto& list = Build();
    ASSERT_EQ(list.Chunks().size(), 1u);
    const auto v = VerticesOf(list.Chunks()[0]);
    ASSERT_GE(v.size(), 6u);
    // The head's two edge vertices: full width across the stroke (y, facing the camera), start colour.
    EXPECT_NEAR(glm::distance(v[0].position, v[1].position), 1.f, 1e-4f);
    EXPECT_NEAR(std::abs(v[1].position.y - v[0].position.y), 1.f, 1e-4f);
    EXPECT_FLOAT_EQ(v[0].position.z, 10.f);
    EXPECT_EQ(v[0].color, glm::vec4(1.f, 0.f, 0.f, 1.f));
    // The oldest point, half its lifetime old: half the width, halfway to the end colour.
    const DynamicVertex& tailA = v[v.size() - 1];
    const DynamicVertex& tailB = v[v.size() - 2];
    // The tolerance allows for about one frame of age: with a lifetime of one second, a frame
    // changes the width by roughly 0.017.
    EXPECT_NEAR(glm::distance(tailA.position, tailB.position), 0.5f, 0.03f);
    // Alpha runs from 1 down to 0 and blue from 0 up to 1, so both are near 0.5 halfway.
    EXPECT_NEAR(tailA.color.w, 0.5f, 0.03f);
    EXPECT_NEAR(tailA.color.z, 0.5f, 0.03f);
}

TEST_F(DynamicDrawListTest, ALoopingLineClosesAndRunsItsGradientByDistance) {
    auto& line = GameObject::Create("line").AddComponent<LineRenderer>();
    const glm::vec3 points[] = {{0.f, 0.f, 10.f}, {3.f, 0.f, 10.f}, {3.f, 4.f, 10.f}};
    line.SetPositions(points);
    line.SetWidths(0.2f, 0.2f);
    line.SetColors({0.f, 0.f, 0.f, 1.f}, {1.f, 1.f, 1.f, 1.f});
    line.SetColorOverride({1.f, 0.5f, 1.f, 1.f}); // tints the whole stroke

    ASSERT_EQ(Build().Chunks().size(), 1u);
    EXPECT_EQ(_list.Chunks()[0].count, 12u); // two segments
    // Adds the side from the third point back to the first. The sides measure 3, 4 and 5, so the
    // gradient now runs over 12 units instead of 7.
    line.SetLoop(true);
    ASSERT_EQ(Build().Chunks().size(), 1u);
    const auto v = VerticesOf(_list.Chunks()[0]);
    ASSERT_EQ(v.size(), 18u); // and the closing one
    // The second point is 3 of 12 units along: t = 0.25.
    EXPECT_NEAR(v[2].color.x, 0.25f, 1e-5f);
    // The gradient gives 0.25 here, and the override's green of 0.5 halves it.
    EXPECT_NEAR(v[2].color.y, 0.125f, 1e-5f);
    EXPECT_NEAR(v.back().color.x, 1.f, 1e-5f); // back at the start, at the stroke's end
    // The end vertex sits at the stroke's edge, not on its centre line, so x may be off by up to
    // the line width.
    EXPECT_NEAR(v.back().position.x, 0.f, 0.2f);
}

TEST_F(DynamicDrawListTest, TextIsLaidOutAroundItsAnchorAndRebuiltWhenItChanges) {
    auto& text = GameObject::Create("label").AddComponent<TextMesh>();
    text.GetTransform().SetPosition({0.f, 0.f, 10.f});
    text.SetText("HH");
    text.SetCharacterSize(2.f);
    text.SetAnchor(TextAnchor::MiddleCenter);

    ASSERT_EQ(Build().Chunks().size(), 1u);
    const auto& chunk = _list.Chunks()[0];
    EXPECT_EQ(chunk.shading, DynamicShading::Glyph);
    EXPECT_EQ(chunk.fontPage, 0);
    auto v = VerticesOf(chunk);
    ASSERT_EQ(v.size(), 12u);
    glm::vec3 lo(1e9f);
    glm::vec3 hi(-1e9f);
    for (const auto& vertex : v) {
        lo = glm::min(lo, vertex.position);
        hi = glm::max(hi, vertex.position);
    }
    // For text centred on x = 0 the left and right extremes cancel out; the tolerance leaves room
    // for the glyphs' side spacing.
    EXPECT_NEAR(lo.x + hi.x, 0.f, 0.1f); // centred
    EXPECT_LT(hi.y, text.LineHeight() * 0.5f + 1e-4f);
    EXPECT_GT(hi.y - lo.y, text.LineHeight() * 0.5f); // capitals fill most of the line
    EXPECT_FLOAT_EQ(lo.z, 10.f);
    EXPECT_FLOAT_EQ(hi.z, 10.f);

    text.SetText("HHHH");
    // The same component is laid out anew: four glyphs of six vertices. Empty text then leaves no
    // chunk at all, not an empty one.
    EXPECT_EQ(Build().Chunks()[0].count, 24u);
    text.SetText("");
    EXPECT_TRUE(Build().Chunks().empty());
}

TEST_F(DynamicDrawListTest, ChunksAreOrderedBySortingOrderThenBackToFront) {
    auto stroke = [](glm::vec3 at, int order) -> LineRenderer& {
        auto& line = GameObject::Create("line").AddComponent<LineRenderer>();
        const glm::vec3 points[] = {at, at + glm::vec3(1.f, 0.f, 0.f)};
        line.SetPositions(points);
        line.SetSortingOrder(order);
        return line;
    };
    // Created in an order that matches neither rule. Sorting order -1 goes first although it is
    // nearest; the two strokes of order 0 follow, the one at 30 before the one at 5.
    stroke({0.f, 0.f, 5.f}, 0);
    stroke({0.f, 0.f, 30.f}, 0);
    stroke({0.f, 0.f, 2.f}, -1);
    const auto& list = Build();
    ASSERT_EQ(list.Chunks().size(), 3u);
    EXPECT_EQ(list.Chunks()[0].sortingOrder, -1);
    EXPECT_FLOAT_EQ(list.Chunks()[1].depth, 30.f);
    EXPECT_FLOAT_EQ(list.Chunks()[2].depth, 5.f);
    // Vertices follow the drawing order, so neighbours can share a draw.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(list.Chunks()[i].first, list.Chunks()[i - 1].first + list.Chunks()[i - 1].count);
    }
    EXPECT_FLOAT_EQ(list.Vertices()[list.Chunks()[1].first].position.z, 30.f);
}

} // namespace
} // namespace stopgo::platform
