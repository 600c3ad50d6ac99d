/*
 * Builds the roadside actors from primitive shapes and registers the builders under their
 * catalogue ids. A builder adds the behaviour component to the root first, hangs the visible
 * figure below it, and for the moving kinds links the two with a trigger box through SetParts. The
 * type id set on an actor repeats the last segment of its catalogue id.
 */
#include "gameplay/content/ActorTemplates.h"

#include "gameplay/actors/InteractableTrigger.h"
#include "gameplay/actors/MovingActor.h"
#include "gameplay/actors/StaticActor.h"
#include "gameplay/actors/Train.h"
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/content/TemplateShapes.h"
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

// --- Actors ------------------------------------------------------------------------------------

GameObject& Figure(GameObject& parent, std::string_view shirt) {
    auto& figure = Shapes::Node(parent, "Figure");
    Shapes::Shape(figure, "Body", PrimitiveType::Capsule, {0, 0.8f, 0}, {0.6f, 0.55f, 0.45f}, shirt);
    Shapes::Shape(figure, "Head", PrimitiveType::Sphere, {0, 1.65f, 0}, vec3(0.45f), "Skin");
    return figure;
}

// Links both ways: the trigger gets the actor as its target, and the returned reference lets the
// actor store the trigger. It hangs on the root beside the figure, so moving the figure alone
// leaves the box in place.
InteractableTrigger& Trigger(GameObject& root, InteractableObject& target) {
    auto& object = Shapes::Node(root, "Trigger");
    auto& box = object.AddComponent<platform::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({6.5f, 3.f, 1.f});
    // Half the box's height of 3, so the box spans y 0 to 3, starting at the root's level.
    box.SetCenter({0, 1.5f, 0});
    auto& trigger = object.AddComponent<InteractableTrigger>();
    trigger.SetTarget(target);
    return trigger;
}

void Walker(GameObject& root) {
    auto& actor = root.AddComponent<MovingActor>();
    actor.SetTypeId("Walker");
    auto& figure = Figure(root, "Shirt");
    actor.SetParts(figure.GetTransform(), Trigger(root, actor));
}

void Car(GameObject& root) {
    auto& actor = root.AddComponent<MovingActor>();
    actor.SetTypeId("Car");
    auto& car = Shapes::Node(root, "Figure");
    Shapes::Shape(car, "Body", PrimitiveType::RoundedBox, {0, 0.6f, 0}, {1.8f, 0.8f, 3.6f}, "Blue");
    Shapes::Shape(car, "Cabin", PrimitiveType::RoundedBox, {0, 1.25f, -0.2f}, {1.5f, 0.6f, 1.8f}, "White");
    for (int i = 0; i < 4; ++i) {
        // The index's low bit picks the side and its upper half the axle: 0 and 1 give x -0.9 and
        // 0.9 at z -1.2, 2 and 3 the same pair at z 1.2.
        const float x = i % 2 == 0 ? -0.9f : 0.9f;
        const float z = i < 2 ? -1.2f : 1.2f;
        Shapes::Shape(car, "Wheel", PrimitiveType::Cylinder, {x, 0.35f, z}, {0.7f, 0.15f, 0.7f}, "Black",
                      {0, 0, 90.f});
    }
    actor.SetParts(car.GetTransform(), Trigger(root, actor));
}

void TrainActor(GameObject& root) {
    auto& actor = root.AddComponent<Train>();
    actor.SetTypeId("Train");
    auto& train = Shapes::Node(root, "Train");
    Shapes::Shape(train, "Engine", PrimitiveType::RoundedBox, {0, 1.5f, 0}, {2.6f, 2.6f, 5.f}, "TrainRed");
    Shapes::Shape(train, "Chimney", PrimitiveType::Cylinder, {0, 3.2f, 1.6f}, {0.6f, 0.5f, 0.6f}, "Black");
    for (int i = 1; i <= 2; ++i) {
        // Wagons trail towards -Z at 5.6 apart while each is 5 long, which leaves gaps of 0.6: the
        // engine ends at -2.5 and the first wagon starts at -3.1.
        Shapes::Shape(train, "Wagon", PrimitiveType::RoundedBox, {0, 1.4f, -5.6f * static_cast<float>(i)},
                      {2.5f, 2.3f, 5.f}, i == 1 ? "Yellow" : "Blue");
    }
    actor.SetParts(train.GetTransform(), Trigger(root, actor));
}

void Spectator(GameObject& root) {
    // Has no trigger and no SetParts call, unlike the other actors here.
    auto& actor = root.AddComponent<StaticActor>();
    actor.SetTypeId("Spectator");
    Figure(root, "Orange");
}

// Every template of this kind, by its catalogue id.
const TemplateShapes::Builder kBuilders[] = {
    {"Levels/Interactables/Walker", &Walker},
    {"Levels/Interactables/Train", &TrainActor},
    {"Levels/Interactables/Spectator", &Spectator},
    {"Levels/Interactables/Car", &Car},
};

} // namespace

void ActorTemplates::RegisterAll() {
    Shapes::Register(kBuilders);
}

} // namespace stopgo::gameplay
