#include "gameplay/content/FinishTemplates.h"

#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/content/TemplateShapes.h"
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
using Shapes = TemplateShapes;

// --- Finish set-up ---------------------------------------------------------------

void FinishLine(GameObject& root) {
    // A chequered strip across the road.
    for (int i = 0; i < 12; ++i) {
        for (int row = 0; row < 2; ++row) {
            Shapes::Shape(root, "Square", PrimitiveType::Cube,
                  {-2.75f + 0.5f * static_cast<float>(i), 0.02f, 0.5f * static_cast<float>(row)},
                  {0.5f, 0.04f, 0.5f}, (i + row) % 2 == 0 ? "White" : "Black");
        }
    }
}

void Suitcase(GameObject& root) {
    Shapes::Shape(root, "Case", PrimitiveType::RoundedBox, {0, 1.f, 0}, {2.6f, 2.f, 1.f}, "Leather");
    Shapes::Shape(root, "Handle", PrimitiveType::Torus, {0, 2.15f, 0}, {1.2f, 1.2f, 1.2f}, "Black", {90.f, 0, 0});
}

void Firework(GameObject& root) {
    Shapes::Shape(root, "Rocket", PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.25f, 0.5f, 0.25f}, "Rocket");
    Shapes::Shape(root, "Tip", PrimitiveType::Cone, {0, 1.15f, 0}, vec3(0.3f), "Hazard");
}

void FerrisWheel(GameObject& root) {
    Shapes::Shape(root, "LegLeft", PrimitiveType::Cube, {-2.f, 4.f, 0}, {0.4f, 8.f, 0.4f}, "Steel", {0, 0, -12.f});
    Shapes::Shape(root, "LegRight", PrimitiveType::Cube, {2.f, 4.f, 0}, {0.4f, 8.f, 0.4f}, "Steel", {0, 0, 12.f});
    Shapes::Shape(root, "Wheel", PrimitiveType::Torus, {0, 8.f, 0}, vec3(12.f), "Magenta", {90.f, 0, 0});
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.f * static_cast<float>(i));
        Shapes::Shape(root, "Cabin", PrimitiveType::RoundedBox, {6.f * std::cos(a), 8.f + 6.f * std::sin(a), 0},
              vec3(1.2f), i % 2 == 0 ? "Yellow" : "Teal");
    }
}

void Carousel(GameObject& root) {
    Shapes::Shape(root, "Base", PrimitiveType::Cylinder, {0, 0.3f, 0}, {8.f, 0.3f, 8.f}, "Wall");
    Shapes::Shape(root, "Pole", PrimitiveType::Cylinder, {0, 2.5f, 0}, {0.6f, 2.2f, 0.6f}, "Gold");
    Shapes::Shape(root, "Roof", PrimitiveType::Cone, {0, 5.4f, 0}, {9.f, 2.f, 9.f}, "Hazard");
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.f * static_cast<float>(i));
        Shapes::Shape(root, "Seat", PrimitiveType::RoundedBox, {3.f * std::cos(a), 1.4f, 3.f * std::sin(a)},
              {0.8f, 0.8f, 1.4f}, i % 2 == 0 ? "Blue" : "Yellow");
    }
}

void Balloon(GameObject& root) {
    Shapes::Shape(root, "Envelope", PrimitiveType::Sphere, {0, 9.f, 0}, {6.f, 7.f, 6.f}, "Orange");
    Shapes::Shape(root, "Basket", PrimitiveType::Cube, {0, 4.2f, 0}, {1.6f, 1.f, 1.6f}, "Trunk");
    Shapes::Shape(root, "Rope", PrimitiveType::Cylinder, {0, 2.1f, 0}, {0.05f, 2.1f, 0.05f}, "Black");
}

} // namespace

void FinishTemplates::RegisterAll() {
    using Catalog = LevelTemplateCatalog;
    platform::Templates::Register(std::string(Catalog::kFinishLine), &FinishLine);
    platform::Templates::Register(std::string(Catalog::kSuitcase), &Suitcase);
    platform::Templates::Register(std::string(Catalog::kFirework), &Firework);
    platform::Templates::Register(std::string(Catalog::kAttractions[0]), &FerrisWheel);
    platform::Templates::Register(std::string(Catalog::kAttractions[1]), &Carousel);
    platform::Templates::Register(std::string(Catalog::kAttractions[2]), &Balloon);
}

} // namespace stopgo::gameplay
