#include "gameplay/content/LevelTemplates.h"

#include "gameplay/actors/InteractableTrigger.h"
#include "gameplay/actors/MovingActor.h"
#include "gameplay/actors/StaticActor.h"
#include "gameplay/actors/Train.h"
#include "gameplay/content/LevelPalette.h"
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/obstacles/ObstacleRef.h"
#include "gameplay/obstacles/ObstacleType1.h"
#include "gameplay/obstacles/ObstacleType2.h"
#include "gameplay/obstacles/ObstacleType3.h"
#include "gameplay/obstacles/ObstacleType4.h"
#include "gameplay/obstacles/ObstacleType5.h"
#include "gameplay/pickups/PickupMovingCoin.h"
#include "gameplay/player/PlayerLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>

namespace stopgo::gameplay {

namespace {
using glm::vec3;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Transform;

// An empty child: a pivot or a group.
GameObject& Node(GameObject& parent, const char* name, vec3 position = vec3(0.f), vec3 euler = vec3(0.f)) {
    auto& node = GameObject::Create(name, &parent.GetTransform());
    node.GetTransform().SetLocalPosition(position);
    node.GetTransform().SetLocalEulerAngles(euler);
    return node;
}

// A drawn child of one primitive in one palette colour.
GameObject& Shape(GameObject& parent, const char* name, PrimitiveType type, vec3 position, vec3 scale,
                  std::string_view colour, vec3 euler = vec3(0.f)) {
    auto& shape = Node(parent, name, position, euler);
    shape.GetTransform().SetLocalScale(scale);
    auto& renderer = shape.AddComponent<platform::MeshRenderer>();
    renderer.SetMesh(platform::PrimitiveMeshes::Get(type));
    renderer.SetSharedMaterial(LevelPalette::Get(colour));
    return shape;
}

// A hazard part: drawn, with a trigger box over its unit mesh on the obstacles' layer that leads the
// character's contact to its obstacle, hidden when the obstacle goes.
GameObject& HazardPart(ObstacleGeneric& obstacle, GameObject& parent, const char* name, PrimitiveType type,
                       vec3 position, vec3 scale, std::string_view colour, vec3 euler = vec3(0.f)) {
    auto& part = Shape(parent, name, type, position, scale, colour, euler);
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
        Shape(root, "Post", PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.7f, 0.5f, 0.7f}, "Steel"));
    auto& pivot = Node(root, "Pivot", {0, 1.1f, 0});
    HazardPart(obstacle, pivot, "Bar", PrimitiveType::Cube, {0, 0, 0}, {7.f, 0.45f, 0.45f}, "Hazard");
    obstacle.SetObstacleTransform(pivot.GetTransform());
}

void Windmill(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType1>();
    obstacle.SetObstacleKind(types::ObstacleType::Type1);
    obstacle.AddPartToHide(
        Shape(root, "Mast", PrimitiveType::Cylinder, {0, 1.9f, 0.8f}, {0.5f, 1.9f, 0.5f}, "Steel"));
    auto& pivot = Node(root, "Hub", {0, 3.6f, 0});
    HazardPart(obstacle, pivot, "BladeA", PrimitiveType::Cube, {0, 0, 0}, {6.8f, 0.6f, 0.25f}, "Orange");
    HazardPart(obstacle, pivot, "BladeB", PrimitiveType::Cube, {0, 0, 0}, {0.6f, 6.8f, 0.25f}, "Orange");
    obstacle.AddPartToHide(Shape(pivot, "Cap", PrimitiveType::Sphere, {0, 0, -0.2f}, vec3(0.9f), "Steel"));
    obstacle.SetObstacleTransform(pivot.GetTransform());
}

void Jaws(GameObject& root, vec3 jawSize, std::string_view colour) {
    auto& obstacle = root.AddComponent<ObstacleType2>();
    obstacle.SetObstacleKind(types::ObstacleType::Type2);
    // pt1 opens towards +X, pt2 towards -X; shut, the two jaws meet on the centre line.
    auto& pt1 = Node(root, "Pt1");
    auto& pt2 = Node(root, "Pt2");
    const float half = jawSize.x * 0.5f;
    HazardPart(obstacle, pt1, "Jaw", PrimitiveType::Cube, {half, jawSize.y * 0.5f, 0}, jawSize, colour);
    HazardPart(obstacle, pt2, "Jaw", PrimitiveType::Cube, {-half, jawSize.y * 0.5f, 0}, jawSize, colour);
    obstacle.AddPartToHide(
        Shape(root, "Rail", PrimitiveType::Cube, {0, 0.05f, 0}, {9.f, 0.1f, 0.5f}, "Black"));
    obstacle.SetJaws(pt1.GetTransform(), pt2.GetTransform());
}

void SwingDoor(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType3>();
    obstacle.SetObstacleKind(types::ObstacleType::Type3);
    obstacle.AddPartToHide(
        Shape(root, "Hinge", PrimitiveType::Cylinder, {-3.5f, 1.3f, 0}, {0.4f, 1.3f, 0.4f}, "Steel"));
    // The door swings about its hinge at the road's left edge.
    auto& pivot = Node(root, "Pivot", {-3.5f, 0, 0});
    HazardPart(obstacle, pivot, "Door", PrimitiveType::Cube, {3.4f, 1.2f, 0}, {6.6f, 2.2f, 0.3f}, "Purple");
    obstacle.AddPartToHide(
        Shape(pivot, "Window", PrimitiveType::Cube, {3.4f, 1.6f, -0.16f}, {1.4f, 0.6f, 0.05f}, "White"));
    obstacle.SetObstacleTransform(pivot.GetTransform());
}

void Barrier(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType3>();
    obstacle.SetObstacleKind(types::ObstacleType::Type3);
    obstacle.AddPartToHide(
        Shape(root, "Post", PrimitiveType::Cube, {-3.6f, 0.7f, 0}, {0.5f, 1.4f, 0.5f}, "White"));
    auto& pivot = Node(root, "Pivot", {-3.4f, 1.2f, 0});
    HazardPart(obstacle, pivot, "Arm", PrimitiveType::Cube, {3.4f, 0, 0}, {6.8f, 0.3f, 0.3f}, "Hazard");
    for (int i = 0; i < 3; ++i) {
        obstacle.AddPartToHide(Shape(pivot, "Stripe", PrimitiveType::Cube,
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
        Shape(root, "Substrate", PrimitiveType::Cube, {0, 0.05f, 0}, {span + 0.4f, 0.1f, 1.4f}, "Black");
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
    auto& pivot = Node(root, "Rotor");
    obstacle.AddPartToHide(
        Shape(pivot, "Hub", PrimitiveType::Cylinder, {0, 0.6f, 0}, {1.2f, 0.6f, 1.2f}, "Steel"));
    for (int i = 0; i < 3; ++i) {
        auto& arm = Node(pivot, "Arm", {0, 0.8f, 0}, {0, 120.f * static_cast<float>(i), 0});
        HazardPart(obstacle, arm, "Blade", PrimitiveType::Cube, {1.8f, 0, 0}, {3.2f, 0.4f, 0.4f}, "Yellow");
    }
    obstacle.SetObstacleTransform(pivot.GetTransform());
}

void Sweeper(GameObject& root) {
    auto& obstacle = root.AddComponent<ObstacleType5>();
    obstacle.SetObstacleKind(types::ObstacleType::Type5);
    auto& pivot = Node(root, "Rotor", {-3.6f, 0, 0});
    obstacle.AddPartToHide(
        Shape(pivot, "Post", PrimitiveType::Cylinder, {0, 0.7f, 0}, {0.6f, 0.7f, 0.6f}, "Steel"));
    HazardPart(obstacle, pivot, "Arm", PrimitiveType::Cube, {3.4f, 0.9f, 0}, {6.8f, 0.5f, 0.5f}, "Magenta");
    obstacle.SetObstacleTransform(pivot.GetTransform());
}

// --- Decorations -------------------------------------------------------------------------------

void Tree(GameObject& root) {
    Shape(root, "Trunk", PrimitiveType::Cylinder, {0, 1.f, 0}, {0.4f, 1.f, 0.4f}, "Trunk");
    Shape(root, "Crown", PrimitiveType::Sphere, {0, 2.9f, 0}, {2.4f, 2.2f, 2.4f}, "Leaves");
}

void Pine(GameObject& root) {
    Shape(root, "Trunk", PrimitiveType::Cylinder, {0, 0.6f, 0}, {0.35f, 0.6f, 0.35f}, "Trunk");
    Shape(root, "Lower", PrimitiveType::Cone, {0, 1.9f, 0}, {2.4f, 2.2f, 2.4f}, "PineLeaves");
    Shape(root, "Upper", PrimitiveType::Cone, {0, 3.2f, 0}, {1.7f, 1.9f, 1.7f}, "PineLeaves");
}

void Rock(GameObject& root) {
    Shape(root, "Stone", PrimitiveType::Sphere, {0, 0.35f, 0}, {1.8f, 1.f, 1.4f}, "Rock", {0, 25.f, 8.f});
}

void Bush(GameObject& root) {
    Shape(root, "Left", PrimitiveType::Sphere, {-0.5f, 0.45f, 0}, vec3(1.1f), "Leaves");
    Shape(root, "Right", PrimitiveType::Sphere, {0.5f, 0.4f, 0.1f}, vec3(1.f), "Leaves");
    Shape(root, "Top", PrimitiveType::Sphere, {0, 0.8f, -0.1f}, vec3(0.9f), "PineLeaves");
}

void House(GameObject& root) {
    Shape(root, "Walls", PrimitiveType::Cube, {0, 1.25f, 0}, {3.f, 2.5f, 3.f}, "Wall");
    Shape(root, "Roof", PrimitiveType::Cone, {0, 3.2f, 0}, {4.4f, 1.4f, 4.4f}, "Roof");
    Shape(root, "Door", PrimitiveType::Cube, {0, 0.6f, -1.51f}, {0.8f, 1.2f, 0.05f}, "Trunk");
}

void LampPost(GameObject& root) {
    Shape(root, "Pole", PrimitiveType::Cylinder, {0, 1.6f, 0}, {0.15f, 1.6f, 0.15f}, "Black");
    Shape(root, "Light", PrimitiveType::Sphere, {0, 3.3f, 0}, vec3(0.5f), "Lamp");
}

void Fence(GameObject& root) {
    for (int i = 0; i < 4; ++i) {
        Shape(root, "Post", PrimitiveType::Cube, {-1.5f + static_cast<float>(i), 0.5f, 0},
              {0.15f, 1.f, 0.15f}, "White");
    }
    Shape(root, "RailLow", PrimitiveType::Cube, {0, 0.35f, 0}, {3.3f, 0.1f, 0.08f}, "White");
    Shape(root, "RailHigh", PrimitiveType::Cube, {0, 0.75f, 0}, {3.3f, 0.1f, 0.08f}, "White");
}

void Flowers(GameObject& root) {
    for (int i = 0; i < 3; ++i) {
        const float x = -0.4f + 0.4f * static_cast<float>(i);
        Shape(root, "Stem", PrimitiveType::Cylinder, {x, 0.25f, 0}, {0.05f, 0.25f, 0.05f}, "PineLeaves");
        Shape(root, "Bloom", PrimitiveType::Sphere, {x, 0.55f, 0}, vec3(0.25f), i == 1 ? "Yellow" : "Petal");
    }
}

// --- Pick-ups ----------------------------------------------------------------------------------

template <class CoinType> void Coin(GameObject& root, std::string_view colour, std::string typeId) {
    auto& coin = root.AddComponent<CoinType>();
    coin.SetTypeId(std::move(typeId));
    // Upright disc at the character's chest height; the model is what spins.
    auto& model = Node(root, "Model", {0, 1.2f, 0});
    Shape(model, "Disc", PrimitiveType::Cylinder, {0, 0, 0}, {0.9f, 0.06f, 0.9f}, colour, {90.f, 0, 0});
    auto& collider = root.AddComponent<platform::SphereCollider>();
    collider.SetIsTrigger(true);
    collider.SetCenter({0, 1.2f, 0});
    collider.SetRadius(0.7f);
    coin.SetParts(model.GetTransform(), collider);
}

// --- Actors ------------------------------------------------------------------------------------

GameObject& Figure(GameObject& parent, std::string_view shirt) {
    auto& figure = Node(parent, "Figure");
    Shape(figure, "Body", PrimitiveType::Capsule, {0, 0.8f, 0}, {0.6f, 0.55f, 0.45f}, shirt);
    Shape(figure, "Head", PrimitiveType::Sphere, {0, 1.65f, 0}, vec3(0.45f), "Skin");
    return figure;
}

InteractableTrigger& Trigger(GameObject& root, InteractableObject& target) {
    auto& object = Node(root, "Trigger");
    auto& box = object.AddComponent<platform::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({6.5f, 3.f, 1.f});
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
    auto& car = Node(root, "Figure");
    Shape(car, "Body", PrimitiveType::RoundedBox, {0, 0.6f, 0}, {1.8f, 0.8f, 3.6f}, "Blue");
    Shape(car, "Cabin", PrimitiveType::RoundedBox, {0, 1.25f, -0.2f}, {1.5f, 0.6f, 1.8f}, "White");
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -0.9f : 0.9f;
        const float z = i < 2 ? -1.2f : 1.2f;
        Shape(car, "Wheel", PrimitiveType::Cylinder, {x, 0.35f, z}, {0.7f, 0.15f, 0.7f}, "Black",
              {0, 0, 90.f});
    }
    actor.SetParts(car.GetTransform(), Trigger(root, actor));
}

void TrainActor(GameObject& root) {
    auto& actor = root.AddComponent<Train>();
    actor.SetTypeId("Train");
    auto& train = Node(root, "Train");
    Shape(train, "Engine", PrimitiveType::RoundedBox, {0, 1.5f, 0}, {2.6f, 2.6f, 5.f}, "TrainRed");
    Shape(train, "Chimney", PrimitiveType::Cylinder, {0, 3.2f, 1.6f}, {0.6f, 0.5f, 0.6f}, "Black");
    for (int i = 1; i <= 2; ++i) {
        Shape(train, "Wagon", PrimitiveType::RoundedBox, {0, 1.4f, -5.6f * static_cast<float>(i)},
              {2.5f, 2.3f, 5.f}, i == 1 ? "Yellow" : "Blue");
    }
    actor.SetParts(train.GetTransform(), Trigger(root, actor));
}

void Spectator(GameObject& root) {
    auto& actor = root.AddComponent<StaticActor>();
    actor.SetTypeId("Spectator");
    Figure(root, "Orange");
}

// --- Finish set-up ---------------------------------------------------------------

void FinishLine(GameObject& root) {
    // A chequered strip across the road.
    for (int i = 0; i < 12; ++i) {
        for (int row = 0; row < 2; ++row) {
            Shape(root, "Square", PrimitiveType::Cube,
                  {-2.75f + 0.5f * static_cast<float>(i), 0.02f, 0.5f * static_cast<float>(row)},
                  {0.5f, 0.04f, 0.5f}, (i + row) % 2 == 0 ? "White" : "Black");
        }
    }
}

void Suitcase(GameObject& root) {
    Shape(root, "Case", PrimitiveType::RoundedBox, {0, 1.f, 0}, {2.6f, 2.f, 1.f}, "Leather");
    Shape(root, "Handle", PrimitiveType::Torus, {0, 2.15f, 0}, {1.2f, 1.2f, 1.2f}, "Black", {90.f, 0, 0});
}

void Firework(GameObject& root) {
    Shape(root, "Rocket", PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.25f, 0.5f, 0.25f}, "Rocket");
    Shape(root, "Tip", PrimitiveType::Cone, {0, 1.15f, 0}, vec3(0.3f), "Hazard");
}

void FerrisWheel(GameObject& root) {
    Shape(root, "LegLeft", PrimitiveType::Cube, {-2.f, 4.f, 0}, {0.4f, 8.f, 0.4f}, "Steel", {0, 0, -12.f});
    Shape(root, "LegRight", PrimitiveType::Cube, {2.f, 4.f, 0}, {0.4f, 8.f, 0.4f}, "Steel", {0, 0, 12.f});
    Shape(root, "Wheel", PrimitiveType::Torus, {0, 8.f, 0}, vec3(12.f), "Magenta", {90.f, 0, 0});
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.f * static_cast<float>(i));
        Shape(root, "Cabin", PrimitiveType::RoundedBox, {6.f * std::cos(a), 8.f + 6.f * std::sin(a), 0},
              vec3(1.2f), i % 2 == 0 ? "Yellow" : "Teal");
    }
}

void Carousel(GameObject& root) {
    Shape(root, "Base", PrimitiveType::Cylinder, {0, 0.3f, 0}, {8.f, 0.3f, 8.f}, "Wall");
    Shape(root, "Pole", PrimitiveType::Cylinder, {0, 2.5f, 0}, {0.6f, 2.2f, 0.6f}, "Gold");
    Shape(root, "Roof", PrimitiveType::Cone, {0, 5.4f, 0}, {9.f, 2.f, 9.f}, "Hazard");
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.f * static_cast<float>(i));
        Shape(root, "Seat", PrimitiveType::RoundedBox, {3.f * std::cos(a), 1.4f, 3.f * std::sin(a)},
              {0.8f, 0.8f, 1.4f}, i % 2 == 0 ? "Blue" : "Yellow");
    }
}

void Balloon(GameObject& root) {
    Shape(root, "Envelope", PrimitiveType::Sphere, {0, 9.f, 0}, {6.f, 7.f, 6.f}, "Orange");
    Shape(root, "Basket", PrimitiveType::Cube, {0, 4.2f, 0}, {1.6f, 1.f, 1.6f}, "Trunk");
    Shape(root, "Rope", PrimitiveType::Cylinder, {0, 2.1f, 0}, {0.05f, 2.1f, 0.05f}, "Black");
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

Factory DecorationFactory(std::string_view id) {
    if (id == "Levels/Objects/Tree")
        return &Tree;
    if (id == "Levels/Objects/Pine")
        return &Pine;
    if (id == "Levels/Objects/Rock")
        return &Rock;
    if (id == "Levels/Objects/Bush")
        return &Bush;
    if (id == "Levels/Objects/House")
        return &House;
    if (id == "Levels/Objects/LampPost")
        return &LampPost;
    if (id == "Levels/Objects/Fence")
        return &Fence;
    if (id == "Levels/Objects/Flowers")
        return &Flowers;
    return nullptr;
}

Factory ActorFactory(std::string_view id) {
    if (id == "Levels/Interactables/Walker")
        return &Walker;
    if (id == "Levels/Interactables/Train")
        return &TrainActor;
    if (id == "Levels/Interactables/Spectator")
        return &Spectator;
    if (id == "Levels/Interactables/Car")
        return &Car;
    return nullptr;
}

void RegisterFactory(std::string_view id, Factory factory) {
    if (factory != nullptr) {
        platform::Templates::Register(std::string(id), factory);
    }
}
} // namespace

void LevelTemplates::RegisterAll() {
    using Catalog = LevelTemplateCatalog;
    for (const auto& entry : Catalog::kObstacles) {
        RegisterFactory(entry.id, ObstacleFactory(entry.id));
    }
    for (const auto& id : Catalog::kDecorations) {
        RegisterFactory(id, DecorationFactory(id));
    }
    for (const auto& entry : Catalog::kPickUps) {
        if (entry.kind == Catalog::PickUpKind::MovingCoin) {
            platform::Templates::Register(std::string(entry.id), [](GameObject& r) {
                Coin<PickupMovingCoin>(r, "GoldBright", "MovingCoin");
            });
        } else {
            platform::Templates::Register(std::string(entry.id),
                                          [](GameObject& r) { Coin<PickupCoin>(r, "Gold", "Coin"); });
        }
    }
    for (const auto& entry : Catalog::kActors) {
        RegisterFactory(entry.id, ActorFactory(entry.id));
    }
    RegisterFactory(Catalog::kFinishLine, &FinishLine);
    RegisterFactory(Catalog::kSuitcase, &Suitcase);
    RegisterFactory(Catalog::kFirework, &Firework);
    RegisterFactory(Catalog::kAttractions[0], &FerrisWheel);
    RegisterFactory(Catalog::kAttractions[1], &Carousel);
    RegisterFactory(Catalog::kAttractions[2], &Balloon);
}

std::vector<DataList> LevelTemplates::DataLists() {
    using Catalog = LevelTemplateCatalog;
    DataList obstacles{std::string(Catalog::kObstaclesListName), {}};
    for (const auto& entry : Catalog::kObstacles) {
        obstacles.Objects.emplace_back(entry.id);
    }
    DataList decorations{std::string(Catalog::kObjectsListName), {}};
    for (const auto& id : Catalog::kDecorations) {
        decorations.Objects.emplace_back(id);
    }
    DataList pickUps{std::string(Catalog::kPickUpListName), {}};
    for (const auto& entry : Catalog::kPickUps) {
        pickUps.Objects.emplace_back(entry.id);
    }
    DataList actors{std::string(Catalog::kInteractablesListName), {}};
    for (const auto& entry : Catalog::kActors) {
        actors.Objects.emplace_back(entry.id);
    }
    return {std::move(obstacles), std::move(decorations), std::move(pickUps), std::move(actors)};
}

} // namespace stopgo::gameplay
