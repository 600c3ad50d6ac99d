#include "gameplay/content/ObstacleTemplates.h"

#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/content/TemplateShapes.h"
#include "gameplay/obstacles/ObstacleRef.h"
#include "gameplay/obstacles/ObstacleType1.h"
#include "gameplay/obstacles/ObstacleType2.h"
#include "gameplay/obstacles/ObstacleType3.h"
#include "gameplay/obstacles/ObstacleType4.h"
#include "gameplay/obstacles/ObstacleType5.h"
#include "gameplay/player/PlayerLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <string>

namespace stopgo::gameplay {

namespace {
using glm::vec3;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Transform;
using Shapes = TemplateShapes;

// A hazard part: drawn, with a trigger box over its unit mesh on the obstacles' layer that leads the
// character's contact to its obstacle, hidden when the obstacle goes.
GameObject& HazardPart(ObstacleGeneric& obstacle, GameObject& parent, const char* name, PrimitiveType type,
                       vec3 position, vec3 scale, std::string_view colour, vec3 euler = vec3(0.f)) {
    auto& part = Shapes::Shape(parent, name, type, position, scale, colour, euler);
    part.SetLayer(PlayerLayers::Obstacles());
    part.AddComponent<platform::BoxCollider>().SetIsTrigger(true);
    part.AddComponent<ObstacleRef>(obstacle);
    obstacle.AddPartToHide(part);
    return part;
}

// --- Obstacles ---------------------------------------------------------------------------------

void SpinBar(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType1>();
    obstacle.SetObstacleKind(types::ObstacleType::Type1);
    obstacle.AddPartToHide(
        Shapes::Shape(root, "Post", PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.7f, 0.5f, 0.7f}, "Steel"));
    auto& pivot = Shapes::Node(root, "Pivot", {0, 1.1f, 0});
    HazardPart(obstacle, pivot, "Bar", PrimitiveType::Cube, {0, 0, 0}, {7.f, 0.45f, 0.45f}, "Hazard");
    obstacle.SetObstacleTransform(pivot.GetTransform());
}

void Windmill(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType1>();
    obstacle.SetObstacleKind(types::ObstacleType::Type1);
    obstacle.AddPartToHide(
        Shapes::Shape(root, "Mast", PrimitiveType::Cylinder, {0, 1.9f, 0.8f}, {0.5f, 1.9f, 0.5f}, "Steel"));
    auto& pivot = Shapes::Node(root, "Hub", {0, 3.6f, 0});
    HazardPart(obstacle, pivot, "BladeA", PrimitiveType::Cube, {0, 0, 0}, {6.8f, 0.6f, 0.25f}, "Orange");
    HazardPart(obstacle, pivot, "BladeB", PrimitiveType::Cube, {0, 0, 0}, {0.6f, 6.8f, 0.25f}, "Orange");
    obstacle.AddPartToHide(Shapes::Shape(pivot, "Cap", PrimitiveType::Sphere, {0, 0, -0.2f}, vec3(0.9f), "Steel"));
    obstacle.SetObstacleTransform(pivot.GetTransform());
}

void Jaws(GameObject& root, vec3 jawSize, std::string_view colour) {
    auto& obstacle = root.AddComponent<ObstacleType2>();
    obstacle.SetObstacleKind(types::ObstacleType::Type2);
    // pt1 opens towards +X, pt2 towards -X; shut, the two jaws meet on the centre line.
    auto& pt1 = Shapes::Node(root, "Pt1");
    auto& pt2 = Shapes::Node(root, "Pt2");
    const float half = jawSize.x * 0.5f;
    HazardPart(obstacle, pt1, "Jaw", PrimitiveType::Cube, {half, jawSize.y * 0.5f, 0}, jawSize, colour);
    HazardPart(obstacle, pt2, "Jaw", PrimitiveType::Cube, {-half, jawSize.y * 0.5f, 0}, jawSize, colour);
    obstacle.AddPartToHide(
        Shapes::Shape(root, "Rail", PrimitiveType::Cube, {0, 0.05f, 0}, {9.f, 0.1f, 0.5f}, "Black"));
    obstacle.SetJaws(pt1.GetTransform(), pt2.GetTransform());
}

void SwingDoor(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType3>();
    obstacle.SetObstacleKind(types::ObstacleType::Type3);
    obstacle.AddPartToHide(
        Shapes::Shape(root, "Hinge", PrimitiveType::Cylinder, {-3.5f, 1.3f, 0}, {0.4f, 1.3f, 0.4f}, "Steel"));
    // The door swings about its hinge at the road's left edge.
    auto& pivot = Shapes::Node(root, "Pivot", {-3.5f, 0, 0});
    HazardPart(obstacle, pivot, "Door", PrimitiveType::Cube, {3.4f, 1.2f, 0}, {6.6f, 2.2f, 0.3f}, "Purple");
    obstacle.AddPartToHide(
        Shapes::Shape(pivot, "Window", PrimitiveType::Cube, {3.4f, 1.6f, -0.16f}, {1.4f, 0.6f, 0.05f}, "White"));
    obstacle.SetObstacleTransform(pivot.GetTransform());
}

void Barrier(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType3>();
    obstacle.SetObstacleKind(types::ObstacleType::Type3);
    obstacle.AddPartToHide(
        Shapes::Shape(root, "Post", PrimitiveType::Cube, {-3.6f, 0.7f, 0}, {0.5f, 1.4f, 0.5f}, "White"));
    auto& pivot = Shapes::Node(root, "Pivot", {-3.4f, 1.2f, 0});
    HazardPart(obstacle, pivot, "Arm", PrimitiveType::Cube, {3.4f, 0, 0}, {6.8f, 0.3f, 0.3f}, "Hazard");
    for (int i = 0; i < 3; ++i) {
        obstacle.AddPartToHide(Shapes::Shape(pivot, "Stripe", PrimitiveType::Cube,
                                     {1.4f + 2.f * static_cast<float>(i), 0, 0}, {0.6f, 0.32f, 0.32f},
                                     "White"));
    }
    obstacle.SetObstacleTransform(pivot.GetTransform());
}

void WaveRow(GameObject& root, int blocks, float blockWidth, std::string_view colour) {
    auto& obstacle = root.AddComponent<ObstacleType4>();
    obstacle.SetObstacleKind(types::ObstacleType::Type4);
    const float span = static_cast<float>(blocks) * blockWidth;
    auto& substrate =
        Shapes::Shape(root, "Substrate", PrimitiveType::Cube, {0, 0.05f, 0}, {span + 0.4f, 0.1f, 1.4f}, "Black");
    obstacle.SetSubstrate(substrate);
    for (int i = 0; i < blocks; ++i) {
        const float x = -span * 0.5f + blockWidth * (static_cast<float>(i) + 0.5f);
        auto& block = HazardPart(obstacle, root, "Block", PrimitiveType::Cube, {x, -0.5f, 0},
                                 {blockWidth * 0.9f, 1.f, 1.f}, colour);
        obstacle.AddBlock(block.GetTransform());
    }
}

void Spinner(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType5>();
    obstacle.SetObstacleKind(types::ObstacleType::Type5);
    auto& pivot = Shapes::Node(root, "Rotor");
    obstacle.AddPartToHide(
        Shapes::Shape(pivot, "Hub", PrimitiveType::Cylinder, {0, 0.6f, 0}, {1.2f, 0.6f, 1.2f}, "Steel"));
    for (int i = 0; i < 3; ++i) {
        auto& arm = Shapes::Node(pivot, "Arm", {0, 0.8f, 0}, {0, 120.f * static_cast<float>(i), 0});
        HazardPart(obstacle, arm, "Blade", PrimitiveType::Cube, {1.8f, 0, 0}, {3.2f, 0.4f, 0.4f}, "Yellow");
    }
    obstacle.SetObstacleTransform(pivot.GetTransform());
}

void Sweeper(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType5>();
    obstacle.SetObstacleKind(types::ObstacleType::Type5);
    auto& pivot = Shapes::Node(root, "Rotor", {-3.6f, 0, 0});
    obstacle.AddPartToHide(
        Shapes::Shape(pivot, "Post", PrimitiveType::Cylinder, {0, 0.7f, 0}, {0.6f, 0.7f, 0.6f}, "Steel"));
    HazardPart(obstacle, pivot, "Arm", PrimitiveType::Cube, {3.4f, 0.9f, 0}, {6.8f, 0.5f, 0.5f}, "Magenta");
    obstacle.SetObstacleTransform(pivot.GetTransform());
}

using Factory = void (*)(GameObject&);

Factory ObstacleFactory(std::string_view id) {
    if (id == "Levels/Obstacles/SpinBar")
        return &SpinBar;
    if (id == "Levels/Obstacles/Windmill")
        return &Windmill;
    if (id == "Levels/Obstacles/Jaws")
        return [](GameObject& r) { Jaws(r, {3.f, 1.6f, 1.f}, "Orange"); };
    if (id == "Levels/Obstacles/Crusher")
        return [](GameObject& r) { Jaws(r, {3.f, 3.2f, 0.6f}, "HazardDark"); };
    if (id == "Levels/Obstacles/SwingDoor")
        return &SwingDoor;
    if (id == "Levels/Obstacles/Barrier")
        return &Barrier;
    if (id == "Levels/Obstacles/WaveBlocks")
        return [](GameObject& r) { WaveRow(r, 8, 0.8f, "Blue"); };
    if (id == "Levels/Obstacles/WaveSteps")
        return [](GameObject& r) { WaveRow(r, 6, 1.05f, "Teal"); };
    if (id == "Levels/Obstacles/Spinner")
        return &Spinner;
    if (id == "Levels/Obstacles/Sweeper")
        return &Sweeper;
    return nullptr;
}

} // namespace

void ObstacleTemplates::RegisterAll() {
    for (const auto& entry : LevelTemplateCatalog::kObstacles) {
        if (auto factory = ObstacleFactory(entry.id)) {
            platform::Templates::Register(std::string(entry.id), factory);
        }
    }
}

} // namespace stopgo::gameplay
