#include "gameplay/content/ObstacleTemplates.h"

#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/content/TemplateShapes.h"
#include "gameplay/effects/DestroyEffect.h"
#include "gameplay/obstacles/ObstacleRef.h"
#include "gameplay/obstacles/ObstacleType1.h"
#include "gameplay/obstacles/ObstacleType2.h"
#include "gameplay/obstacles/ObstacleType3.h"
#include "gameplay/obstacles/ObstacleType4.h"
#include "gameplay/obstacles/ObstacleType5.h"
#include "gameplay/player/PlayerLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <string>

namespace stopgo::gameplay {

// Every obstacle stands on the road's centre line, facing along it (+Z); the road is 6 wide (X from
// -3 to 3) and the character runs on the centre line, 0.9 wide and 2 tall. Each hazard leaves the
// centre line free at some phase of its motion, and nothing that never moves stands on it. Each
// template sets its own motion; the parameter text of a level file overrides it.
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

// A drawn part without a collider, hidden when the obstacle goes.
GameObject& Part(ObstacleGeneric& obstacle, GameObject& parent, const char* name, PrimitiveType type,
                 vec3 position, vec3 scale, std::string_view colour, vec3 euler = vec3(0.f)) {
    auto& part = Shapes::Shape(parent, name, type, position, scale, colour, euler);
    obstacle.AddPartToHide(part);
    return part;
}

// The pieces god mode throws about: cubes in the obstacle's colour spread over the hazard's span,
// kinematic and hidden until the effect launches them. No colliders: they are only seen.
void BreakApart(ObstacleGeneric& obstacle, GameObject& root, std::string_view colour, vec3 centre,
                vec3 span) {
    auto& effectObject = Shapes::Node(root, "BreakApart");
    auto& effect = effectObject.AddComponent<DestroyEffect>();
    auto& pieces = Shapes::Node(effectObject, "Pieces");
    constexpr int kPieces = 6;
    for (int i = 0; i < kPieces; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(kPieces - 1) - 0.5f;
        const vec3 offset(f * span.x, (i % 2 == 0 ? 0.25f : -0.25f) * span.y,
                          static_cast<float>(i % 3 - 1) * 0.3f * span.z);
        auto& piece =
            Shapes::Shape(pieces, "Piece", PrimitiveType::Cube, centre + offset, vec3(0.45f), colour,
                          {15.f * static_cast<float>(i), 30.f * static_cast<float>(i), 0.f});
        piece.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
    }
    pieces.SetActive(false);
    effect.SetRoot(&pieces);
    obstacle.AddDestroyEffect(effect);
}

// Two posts beside the road and a beam over it, at the given height and depth.
void Gantry(ObstacleGeneric& obstacle, GameObject& root, float height, float z) {
    for (float side : {-1.f, 1.f}) {
        Part(obstacle, root, "Post", PrimitiveType::Cylinder, {side * 4.3f, height * 0.5f, z},
             {0.45f, height * 0.5f, 0.45f}, "Steel");
    }
    Part(obstacle, root, "Beam", PrimitiveType::Cube, {0, height, z}, {9.1f, 0.35f, 0.45f}, "Steel");
}

// --- Obstacles ---------------------------------------------------------------------------------

// A rotor turning about the vertical over the centre line: two paddles at the character's height on
// legs that meet in a yoke above its head, so while the paddles lie across the road the character
// passes between the legs.
void Turnstile(ObstacleGeneric& obstacle, GameObject& pivot, float paddleLength, std::string_view colour) {
    constexpr float kLeg = 2.3f; // the gap between the legs is the way through
    Part(obstacle, pivot, "Axle", PrimitiveType::Cylinder, {0, 3.f, 0}, {0.25f, 0.4f, 0.25f}, "Steel");
    Part(obstacle, pivot, "Yoke", PrimitiveType::Cube, {0, 2.55f, 0}, {2.f * kLeg + 0.3f, 0.25f, 0.35f},
         colour);
    for (float side : {-1.f, 1.f}) {
        HazardPart(obstacle, pivot, "Leg", PrimitiveType::Cube, {side * kLeg, 1.8f, 0}, {0.3f, 1.5f, 0.35f},
                   colour);
        HazardPart(obstacle, pivot, "Paddle", PrimitiveType::Cube,
                   {side * (kLeg - 0.15f + paddleLength * 0.5f), 1.05f, 0}, {paddleLength, 0.45f, 0.4f},
                   colour);
    }
}

// A turnstile hung from a gantry, turned by a tween about the vertical.
void SpinBar(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType1>();
    obstacle.SetObstacleKind(types::ObstacleType::Type1);
    Gantry(obstacle, root, 3.5f, 0.f);
    auto& pivot = Shapes::Node(root, "Pivot");
    Turnstile(obstacle, pivot, 1.75f, "Hazard");
    obstacle.SetObstacleTransform(pivot.GetTransform());
    obstacle.SetParams("7.2;0;360;0");
    BreakApart(obstacle, root, "Hazard", {0, 1.2f, 0}, {5.f, 1.f, 1.f});
}

// Two blades turning about the road's direction on a hub held over the road by a gantry behind
// them; a blade sweeps the centre line only while it points down.
void Windmill(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType1>();
    obstacle.SetObstacleKind(types::ObstacleType::Type1);
    Gantry(obstacle, root, 4.f, 0.55f);
    auto& pivot = Shapes::Node(root, "Hub", {0, 4.f, 0});
    for (int i = 0; i < 2; ++i) {
        auto& arm = Shapes::Node(pivot, "Arm", vec3(0.f), {0, 0, 180.f * static_cast<float>(i)});
        HazardPart(obstacle, arm, "Blade", PrimitiveType::Cube, {1.8f, 0, 0}, {3.4f, 0.55f, 0.25f}, "Orange");
    }
    Part(obstacle, pivot, "Cap", PrimitiveType::Sphere, {0, 0, -0.2f}, vec3(0.9f), "Steel");
    obstacle.SetObstacleTransform(pivot.GetTransform());
    obstacle.SetParams("9.6;0;0;360");
    BreakApart(obstacle, root, "Orange", {0, 2.f, 0}, {5.f, 2.f, 0.5f});
}

void Jaws(GameObject& root, vec3 jawSize, std::string_view colour, std::string_view params) {
    auto& obstacle = root.AddComponent<ObstacleType2>();
    obstacle.SetObstacleKind(types::ObstacleType::Type2);
    // pt1 opens towards +X, pt2 towards -X; shut, the two jaws meet on the centre line.
    auto& pt1 = Shapes::Node(root, "Pt1");
    auto& pt2 = Shapes::Node(root, "Pt2");
    const float half = jawSize.x * 0.5f;
    HazardPart(obstacle, pt1, "Jaw", PrimitiveType::Cube, {half, jawSize.y * 0.5f, 0}, jawSize, colour);
    HazardPart(obstacle, pt2, "Jaw", PrimitiveType::Cube, {-half, jawSize.y * 0.5f, 0}, jawSize, colour);
    Part(obstacle, root, "Rail", PrimitiveType::Cube, {0, 0.05f, 0}, {9.f, 0.1f, 0.5f}, "Black");
    obstacle.SetJaws(pt1.GetTransform(), pt2.GetTransform());
    obstacle.SetParams(params);
    BreakApart(obstacle, root, colour, {0, jawSize.y * 0.5f, 0}, {2.f * jawSize.x, jawSize.y, jawSize.z});
}

// A door hinged at the road's left edge, reaching past the centre line, that swings half a turn
// open and back.
void SwingDoor(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType3>();
    obstacle.SetObstacleKind(types::ObstacleType::Type3);
    Part(obstacle, root, "Hinge", PrimitiveType::Cylinder, {-3.5f, 1.3f, 0}, {0.4f, 1.3f, 0.4f}, "Steel");
    auto& pivot = Shapes::Node(root, "Pivot", {-3.5f, 0, 0});
    HazardPart(obstacle, pivot, "Door", PrimitiveType::Cube, {2.35f, 1.2f, 0}, {4.5f, 2.2f, 0.3f}, "Purple");
    Part(obstacle, pivot, "Window", PrimitiveType::Cube, {2.35f, 1.6f, -0.16f}, {1.4f, 0.6f, 0.05f}, "White");
    obstacle.SetObstacleTransform(pivot.GetTransform());
    obstacle.SetParams("1.4;0;180;0;0.1");
    BreakApart(obstacle, root, "Purple", {-1.2f, 1.2f, 0}, {4.f, 2.f, 0.3f});
}

// A barrier arm hinged at the road's left edge that lifts in two steps and drops.
void Barrier(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType3>();
    obstacle.SetObstacleKind(types::ObstacleType::Type3);
    Part(obstacle, root, "Post", PrimitiveType::Cube, {-3.6f, 0.7f, 0}, {0.5f, 1.4f, 0.5f}, "White");
    auto& pivot = Shapes::Node(root, "Pivot", {-3.4f, 1.2f, 0});
    HazardPart(obstacle, pivot, "Arm", PrimitiveType::Cube, {3.4f, 0, 0}, {6.8f, 0.3f, 0.3f}, "Hazard");
    for (int i = 0; i < 3; ++i) {
        Part(obstacle, pivot, "Stripe", PrimitiveType::Cube, {1.4f + 2.f * static_cast<float>(i), 0, 0},
             {0.6f, 0.32f, 0.32f}, "White");
    }
    obstacle.SetObstacleTransform(pivot.GetTransform());
    obstacle.SetParams("1.2;0;0;45;0.9");
    BreakApart(obstacle, root, "Hazard", {0, 1.2f, 0}, {6.f, 0.4f, 0.3f});
}

// A row of blocks across the road, rising from under it as the wave passes from left to right. The
// blocks are narrow, so the one left of the two in the character's way rises first, beside the lane:
// a run that watches a little wider than the character sees the wave coming before it closes the lane.
void WaveRow(GameObject& root, int blocks, float blockWidth, std::string_view colour) {
    auto& obstacle = root.AddComponent<ObstacleType4>();
    obstacle.SetObstacleKind(types::ObstacleType::Type4);
    const float span = static_cast<float>(blocks) * blockWidth;
    auto& substrate = Shapes::Shape(root, "Substrate", PrimitiveType::Cube, {0, 0.05f, 0},
                                    {span + 0.4f, 0.1f, 1.4f}, "Black");
    obstacle.SetSubstrate(substrate);
    for (int i = 0; i < blocks; ++i) {
        const float x = -span * 0.5f + blockWidth * (static_cast<float>(i) + 0.5f);
        auto& block = HazardPart(obstacle, root, "Block", PrimitiveType::Cube, {x, -6.f, 0},
                                 {blockWidth * 0.9f, 1.f, 1.f}, colour);
        obstacle.AddBlock(block.GetTransform());
    }
    obstacle.SetParams("-6;1;0.4;1.85");
    BreakApart(obstacle, root, colour, {0, 0.8f, 0}, {span, 0.8f, 1.f});
}

// A turnstile hung from a boom on a mast at the road's right edge, spinning at a constant speed.
void Spinner(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType5>();
    obstacle.SetObstacleKind(types::ObstacleType::Type5);
    Part(obstacle, root, "Mast", PrimitiveType::Cylinder, {4.3f, 1.75f, 0}, {0.5f, 1.75f, 0.5f}, "Steel");
    Part(obstacle, root, "Boom", PrimitiveType::Cube, {2.15f, 3.5f, 0}, {4.8f, 0.35f, 0.4f}, "Steel");
    auto& pivot = Shapes::Node(root, "Rotor");
    Turnstile(obstacle, pivot, 1.5f, "Yellow");
    obstacle.SetObstacleTransform(pivot.GetTransform());
    obstacle.SetParams("50;True");
    BreakApart(obstacle, root, "Yellow", {0, 1.2f, 0}, {5.f, 1.f, 1.f});
}

// One arm turning about a post beside the road's left edge, reaching past the centre line.
void Sweeper(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType5>();
    obstacle.SetObstacleKind(types::ObstacleType::Type5);
    auto& pivot = Shapes::Node(root, "Rotor", {-4.2f, 0, 0});
    Part(obstacle, pivot, "Post", PrimitiveType::Cylinder, {0, 0.7f, 0}, {0.6f, 0.7f, 0.6f}, "Steel");
    HazardPart(obstacle, pivot, "Arm", PrimitiveType::Cube, {2.65f, 0.9f, 0}, {5.1f, 0.5f, 0.5f}, "Magenta");
    obstacle.SetObstacleTransform(pivot.GetTransform());
    obstacle.SetParams("92;False");
    BreakApart(obstacle, root, "Magenta", {0, 0.9f, 0}, {5.f, 0.5f, 0.5f});
}

// Every template of this kind, by its catalogue id.
const TemplateShapes::Builder kBuilders[] = {
    {"Levels/Obstacles/SpinBar", &SpinBar},
    {"Levels/Obstacles/Windmill", &Windmill},
    {"Levels/Obstacles/Jaws",
     [](GameObject& r) {
         Jaws(r, {3.f, 1.6f, 1.f}, "Orange", "4.5;0.25;0.3;2.9;0");
     }},
    {"Levels/Obstacles/Crusher",
     [](GameObject& r) {
         Jaws(r, {3.f, 3.2f, 0.6f}, "HazardDark", "4.5;0.25;0.3;2.9;0");
     }},
    {"Levels/Obstacles/SwingDoor", &SwingDoor},
    {"Levels/Obstacles/Barrier", &Barrier},
    {"Levels/Obstacles/WaveBlocks", [](GameObject& r) { WaveRow(r, 10, 0.62f, "Blue"); }},
    {"Levels/Obstacles/WaveSteps", [](GameObject& r) { WaveRow(r, 8, 0.66f, "Teal"); }},
    {"Levels/Obstacles/Spinner", &Spinner},
    {"Levels/Obstacles/Sweeper", &Sweeper},
};

} // namespace

void ObstacleTemplates::RegisterAll() {
    Shapes::Register(kBuilders);
}

} // namespace stopgo::gameplay
