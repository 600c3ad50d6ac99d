#include "gameplay/content/PickUpTemplates.h"

#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/content/TemplateShapes.h"
#include "gameplay/pickups/PickupMovingCoin.h"
#include "platform/physics/SphereCollider.h"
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

// --- Pick-ups ----------------------------------------------------------------------------------

template <class CoinType> void Coin(GameObject& root, std::string_view colour, std::string typeId) {
    auto& coin = root.AddComponent<CoinType>();
    coin.SetTypeId(std::move(typeId));
    // Upright disc at the character's chest height; the model is what spins.
    auto& model = Shapes::Node(root, "Model", {0, 1.2f, 0});
    Shapes::Shape(model, "Disc", PrimitiveType::Cylinder, {0, 0, 0}, {0.9f, 0.06f, 0.9f}, colour, {90.f, 0, 0});
    auto& collider = root.AddComponent<platform::SphereCollider>();
    collider.SetIsTrigger(true);
    collider.SetCenter({0, 1.2f, 0});
    collider.SetRadius(0.7f);
    coin.SetParts(model.GetTransform(), collider);
}

} // namespace

void PickUpTemplates::RegisterAll() {
    using Catalog = LevelTemplateCatalog;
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
}

} // namespace stopgo::gameplay
