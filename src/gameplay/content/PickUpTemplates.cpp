/*
 * Builds the coin templates and the spark burst they refer to. Registration walks the catalogue
 * and picks a coin class for each entry; the builders fill in whatever root object they are given.
 * A coin knows its burst only by the id constant, so the burst has to be registered under that
 * same constant.
 */
#include "gameplay/content/PickUpTemplates.h"

#include "gameplay/content/LevelPalette.h"
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/content/TemplateShapes.h"
#include "gameplay/effects/ParticleFX.h"
#include "gameplay/pickups/PickupMovingCoin.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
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

// The pooled burst a collected coin leaves behind.
constexpr std::string_view kCoinBurst = "Effects/CoinBurst";

// --- Pick-ups ----------------------------------------------------------------------------------

template <class CoinType> void Coin(GameObject& root, std::string_view colour, std::string typeId) {
    auto& coin = root.AddComponent<CoinType>();
    coin.SetTypeId(std::move(typeId));
    // Upright disc at the character's chest height; the model is what spins.
    auto& model = Shapes::Node(root, "Model", {0, 1.2f, 0});
    // The quarter turn about X lays the cylinder's axis along Z, so the flat faces look along the
    // road and the 0.06 becomes the disc's depth.
    Shapes::Shape(model, "Disc", PrimitiveType::Cylinder, {0, 0, 0}, {0.9f, 0.06f, 0.9f}, colour, {90.f, 0, 0});
    // The trigger sits on the root, outside the spinning model, and repeats the model's height of
    // 1.2; with radius 0.7 it reaches from 0.5 to 1.9 above the root. Change both heights
    // together.
    auto& collider = root.AddComponent<platform::SphereCollider>();
    collider.SetIsTrigger(true);
    collider.SetCenter({0, 1.2f, 0});
    collider.SetRadius(0.7f);
    coin.SetParts(model.GetTransform(), collider);
    coin.SetPickUpFx(std::string(kCoinBurst));
}

// A short spray of gold sparks at the coin's height, gone within its lifetime.
void CoinBurst(GameObject& root) {
    auto& sparks = Shapes::Node(root, "Sparks", {0, 1.2f, 0});
    auto& system = sparks.AddComponent<platform::ParticleSystem>();
    auto& settings = system.Settings();
    settings.playOnAwake = false;
    settings.looping = false;
    settings.duration = 0.3f;
    // With no continuous rate, the sparks come from the burst alone.
    settings.rateOverTime = 0.f;
    settings.bursts.push_back({0.f, 14, 1, 0.01f});
    settings.startLifetime = platform::FloatRange::Constant(0.45f);
    settings.startSpeed = platform::FloatRange::Constant(4.f);
    settings.startSize = platform::FloatRange::Constant(0.22f);
    settings.gravityModifier = 0.6f;
    settings.maxParticles = 16;
    settings.shape.type = platform::ParticleShape::Sphere;
    settings.shape.radius = 0.3f;
    // Sparks already in flight do not follow the effect object if it moves.
    settings.simulationSpace = platform::ParticleSimulationSpace::World;
    system.SetMaterial(LevelPalette::Get("GoldBright"));
    auto& fx = root.AddComponent<ParticleFX>();
    // Longer than the 0.45 a spark lives, so sparks emitted at the start run out before the
    // effect's time is up.
    fx.SetLifetime(0.6f);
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
            // Any kind other than MovingCoin lands here. Neither lambda captures the entry: class,
            // colour and type id are fixed in its body.
            platform::Templates::Register(std::string(entry.id),
                                          [](GameObject& r) { Coin<PickupCoin>(r, "Gold", "Coin"); });
        }
    }
    platform::Templates::Register(std::string(kCoinBurst), CoinBurst);
}

} // namespace stopgo::gameplay
