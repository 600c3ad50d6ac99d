/*
 * Builds the roadside scenery from primitives placed relative to a root at ground level, and
 * registers the builders by catalogue id. Neighbouring parts overlap or touch, so that no gap
 * shows between them. A cylinder placed at a height equal to its y scale stands with its foot on y
 * 0, as its mesh is two units tall at scale 1.
 */
#include "gameplay/content/DecorationTemplates.h"

#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/content/TemplateShapes.h"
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

// --- Decorations -------------------------------------------------------------------------------

void Tree(GameObject& root) {
    Shapes::Shape(root, "Trunk", PrimitiveType::Cylinder, {0, 1.f, 0}, {0.4f, 1.f, 0.4f}, "Trunk");
    // The crown reaches down to 2.9 - 1.1 = 1.8, over the trunk's top at 2.
    Shapes::Shape(root, "Crown", PrimitiveType::Sphere, {0, 2.9f, 0}, {2.4f, 2.2f, 2.4f}, "Leaves");
}

void Pine(GameObject& root) {
    Shapes::Shape(root, "Trunk", PrimitiveType::Cylinder, {0, 0.6f, 0}, {0.35f, 0.6f, 0.35f}, "Trunk");
    // The cones are stacked with overlap: this one spans 0.8 to 3.0 and the upper one starts at
    // 2.25.
    Shapes::Shape(root, "Lower", PrimitiveType::Cone, {0, 1.9f, 0}, {2.4f, 2.2f, 2.4f}, "PineLeaves");
    Shapes::Shape(root, "Upper", PrimitiveType::Cone, {0, 3.2f, 0}, {1.7f, 1.9f, 1.7f}, "PineLeaves");
}

void Rock(GameObject& root) {
    // One unit tall but centred at 0.35, so the stone's underside sinks below the ground instead
    // of resting on a point.
    Shapes::Shape(root, "Stone", PrimitiveType::Sphere, {0, 0.35f, 0}, {1.8f, 1.f, 1.4f}, "Rock",
                  {0, 25.f, 8.f});
}

void Bush(GameObject& root) {
    Shapes::Shape(root, "Left", PrimitiveType::Sphere, {-0.5f, 0.45f, 0}, vec3(1.1f), "Leaves");
    Shapes::Shape(root, "Right", PrimitiveType::Sphere, {0.5f, 0.4f, 0.1f}, vec3(1.f), "Leaves");
    Shapes::Shape(root, "Top", PrimitiveType::Sphere, {0, 0.8f, -0.1f}, vec3(0.9f), "PineLeaves");
}

void House(GameObject& root) {
    Shapes::Shape(root, "Walls", PrimitiveType::Cube, {0, 1.25f, 0}, {3.f, 2.5f, 3.f}, "Wall");
    // The roof's base sits at 3.2 - 0.7 = 2.5, level with the top of the walls. Its radius of 2.2
    // just covers the corners of the square walls, which lie about 2.12 from the centre.
    Shapes::Shape(root, "Roof", PrimitiveType::Cone, {0, 3.2f, 0}, {4.4f, 1.4f, 4.4f}, "Roof");
    // The wall's face is at z -1.5; the extra 0.01 and the door's thickness keep its front 0.035
    // outside, so the two surfaces do not flicker.
    Shapes::Shape(root, "Door", PrimitiveType::Cube, {0, 0.6f, -1.51f}, {0.8f, 1.2f, 0.05f}, "Trunk");
}

void LampPost(GameObject& root) {
    Shapes::Shape(root, "Pole", PrimitiveType::Cylinder, {0, 1.6f, 0}, {0.15f, 1.6f, 0.15f}, "Black");
    Shapes::Shape(root, "Light", PrimitiveType::Sphere, {0, 3.3f, 0}, vec3(0.5f), "Lamp");
}

void Fence(GameObject& root) {
    for (int i = 0; i < 4; ++i) {
        // Posts stand at x -1.5, -0.5, 0.5 and 1.5; the rails, 3.3 long, run to 1.65 on either
        // side and so pass the outer posts.
        Shapes::Shape(root, "Post", PrimitiveType::Cube, {-1.5f + static_cast<float>(i), 0.5f, 0},
                      {0.15f, 1.f, 0.15f}, "White");
    }
    Shapes::Shape(root, "RailLow", PrimitiveType::Cube, {0, 0.35f, 0}, {3.3f, 0.1f, 0.08f}, "White");
    Shapes::Shape(root, "RailHigh", PrimitiveType::Cube, {0, 0.75f, 0}, {3.3f, 0.1f, 0.08f}, "White");
}

void Flowers(GameObject& root) {
    for (int i = 0; i < 3; ++i) {
        const float x = -0.4f + 0.4f * static_cast<float>(i);
        Shapes::Shape(root, "Stem", PrimitiveType::Cylinder, {x, 0.25f, 0}, {0.05f, 0.25f, 0.05f},
                      "PineLeaves");
        // The bloom hides the stem's end at 0.5; the middle flower of the three is the yellow one.
        Shapes::Shape(root, "Bloom", PrimitiveType::Sphere, {x, 0.55f, 0}, vec3(0.25f),
                      i == 1 ? "Yellow" : "Petal");
    }
}

// Every template of this kind, by its catalogue id.
const TemplateShapes::Builder kBuilders[] = {
    {"Levels/Objects/Tree", &Tree},   {"Levels/Objects/Pine", &Pine},
    {"Levels/Objects/Rock", &Rock},   {"Levels/Objects/Bush", &Bush},
    {"Levels/Objects/House", &House}, {"Levels/Objects/LampPost", &LampPost},
    {"Levels/Objects/Fence", &Fence}, {"Levels/Objects/Flowers", &Flowers},
};

} // namespace

void DecorationTemplates::RegisterAll() {
    Shapes::Register(kBuilders);
}

} // namespace stopgo::gameplay
