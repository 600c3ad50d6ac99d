/*
 * Places transparent spheres and line strokes at chosen depths and checks the one command list
 * that TransparentQueue makes from the mesh and dynamic draw lists. Tests add their objects
 * through Glass and Stroke first; Build then reads them back from RenderRegistry as the main
 * camera sees them.
 */
#include "platform/backend/sdl_gl/TransparentQueue.h"

#include "platform/backend/sdl_gl/SceneView.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

namespace stopgo::platform {
namespace {

using Kind = TransparentCommand::Kind;

class TransparentQueueTest : public testing::Test {
protected:
    TransparentQueueTest() {
        GameObject::Create("camera").AddComponent<Camera>();
        _glass = Material::Create("glass", {1.f, 1.f, 1.f, 0.5f});
        _glass->SetBlend(BlendMode::Transparent);
    }

    void Glass(float z) {
        auto& r = GameObject::Create("glass").AddComponent<MeshRenderer>();
        r.GetTransform().SetPosition({0.f, 0.f, z});
        r.SetMesh(PrimitiveMeshes::Get(PrimitiveType::Sphere));
        // The shared mesh and material are what let spheres that are neighbours in depth become
        // one instanced draw.
        r.SetSharedMaterial(_glass);
    }

    void Stroke(float z) {
        auto& line = GameObject::Create("line").AddComponent<LineRenderer>();
        const glm::vec3 points[] = {{0.f, 0.f, z}, {1.f, 0.f, z}};
        line.SetPositions(points);
    }

    // The result refers to the fixture's own _commands, which the next Build fills again.
    const std::vector<TransparentCommand>& Build() {
        const SceneView view = SceneView::FromCamera(*Camera::Main());
        _meshes.Build(view, RenderRegistry::MeshRenderers());
        _dynamic.Build(view, {{}, {}, RenderRegistry::Lines(), {}, nullptr});
        TransparentQueue::Build(_meshes, _dynamic, _commands);
        return _commands;
    }

    std::shared_ptr<Material> _glass;
    MeshDrawList _meshes;
    DynamicDrawList _dynamic;
    std::vector<TransparentCommand> _commands;
};

// Depths 40 and 30, 20 and 15, 10, then 5 form four runs. The sphere at 10 has the same material
// as the far two but stays apart, because joining them would draw it before the strokes behind it.
// A two-point stroke adds 6 to a dynamic count, hence 12 for two.
TEST_F(TransparentQueueTest, InterleavesMeshesAndStrokesBackToFrontMergingNeighbours) {
    Glass(40.f);
    Glass(30.f);
    Stroke(20.f);
    Stroke(15.f);
    Glass(10.f);
    Stroke(5.f);
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, Kind::Mesh);
    EXPECT_EQ(commands[0].count, 2u); // both far spheres in one instanced draw
    EXPECT_EQ(commands[1].kind, Kind::Dynamic);
    EXPECT_EQ(commands[1].count, 12u); // both strokes in one draw
    EXPECT_EQ(commands[2].kind, Kind::Mesh);
    EXPECT_EQ(commands[2].count, 1u);
    EXPECT_EQ(commands[3].kind, Kind::Dynamic);
}

TEST_F(TransparentQueueTest, DifferentStatesDoNotMerge) {
    Stroke(20.f);
    Stroke(10.f);
    auto glow = Material::Create("glow");
    glow->SetBlend(BlendMode::Additive);
    // The last registered line is the stroke at depth 10, the nearer one, so its additive command
    // is expected second.
    RenderRegistry::Lines().back()->SetSharedMaterial(glow);
    EXPECT_EQ(Build().size(), 2u);
    EXPECT_FALSE(_commands[0].additive);
    EXPECT_TRUE(_commands[1].additive);
}

} // namespace
} // namespace stopgo::platform
