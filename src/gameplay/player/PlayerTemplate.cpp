/*
 * Assembles the character in code and registers that builder under the factory's default template
 * id. The root carries movement and collision, while the visual, trails, particles and break-apart
 * pieces hang below it as children. Parts are created first and connected last: Character receives
 * its visual and effect parts, DestroyEffect gets the character back, and PlayerController gets
 * the character, the effect and the spline follower.
 */
#include "gameplay/player/PlayerTemplate.h"

#include "gameplay/effects/DestroyEffect.h"
#include "gameplay/effects/ScaleEffect.h"
#include "gameplay/player/Character.h"
#include "gameplay/player/CustomTrail.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerFactory.h"
#include "gameplay/player/PlayerLayers.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"

#include <cmath>
#include <string>

namespace stopgo::gameplay {

namespace {
using glm::vec3;
using glm::vec4;
using platform::GameObject;

GameObject& Child(GameObject& parent, const char* name, vec3 position = vec3(0.f)) {
    GameObject& child = GameObject::Create(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(position);
    return child;
}

// Makes a trail that tapers and fades out together: width and alpha both run to zero at the tail
// while the colour stays the same. It starts with emission off, so nothing is drawn until other
// code turns it on.
platform::TrailRenderer& Trail(GameObject& root, const char* name, float width, float lifetime, vec4 color) {
    GameObject& object = Child(root, name, {0.f, 0.4f, 0.f});
    auto& trail = object.AddComponent<platform::TrailRenderer>();
    trail.SetLifetime(lifetime);
    trail.SetMinVertexDistance(0.5f);
    trail.SetWidths(width, 0.f);
    trail.SetColors(color, vec4(color.x, color.y, color.z, 0.f));
    trail.SetEmitting(false);
    trail.SetSharedMaterial(platform::Material::Create(std::string(name) + " Material", color));
    return trail;
}

void BuildPlayer(GameObject& root) {
    root.SetLayer(PlayerLayers::Player());
    auto& follower = root.AddComponent<platform::SplineFollower>();
    auto& body = root.AddComponent<platform::Rigidbody>();
    // Kinematic and without gravity, so physics neither pushes the body nor pulls it off the road;
    // its position is left to the code that moves the root.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<platform::CapsuleCollider>();
    // A trigger reports overlaps without a physical response, which is what the controller's
    // OnTriggerEnter relies on.
    collider.SetIsTrigger(true);
    // With height 2 and the centre at 1, the capsule spans 0 to 2 above the root, so the root's
    // origin is at the character's feet.
    collider.SetCenter({0.f, 1.f, 0.f});
    collider.SetRadius(0.45f);
    collider.SetHeight(2.f);

    GameObject& visual = Child(root, "Visual");
    auto& scale = visual.AddComponent<ScaleEffect>();
    scale.targetScale = vec3(1.3f);

    auto& defaultTrail = Trail(root, "DefaultTrail", 0.9f, 0.35f, {1.f, 1.f, 1.f, 0.9f});
    auto& backingTrail = Trail(root, "BackingTrail", 1.4f, 0.25f, {1.f, 1.f, 1.f, 0.35f});

    // The trail line lies on the road in world space; the run appends to it as the character moves.
    GameObject& lineObject = GameObject::Create("TrailLine", &root.GetTransform());
    auto& line = lineObject.AddComponent<platform::LineRenderer>();
    line.SetUseWorldSpace(true);
    line.SetWidths(1.1f, 1.1f);
    line.SetSharedMaterial(platform::Material::Create("TrailLine Material", vec4(1.f, 1.f, 1.f, 0.55f)));
    auto& customTrail = lineObject.AddComponent<CustomTrail>();
    customTrail.SetLineRenderer(&line);

    GameObject& particlesObject = Child(root, "SpeedParticles", {0.f, 1.f, -0.4f});
    auto& particles = particlesObject.AddComponent<platform::ParticleSystem>();
    auto& settings = particles.Settings();
    settings.playOnAwake = false;
    settings.startLifetime = platform::FloatRange::Constant(0.35f);
    settings.startSpeed = platform::FloatRange::Constant(4.f);
    settings.startSize = platform::FloatRange::Constant(0.25f);
    settings.rateOverTime = 30.f;
    // Thirty particles a second living 0.35 s means about 10 alive at once, well below this cap;
    // raise it if rate or lifetime grows a lot.
    settings.maxParticles = 64;
    // World space leaves emitted particles where they were born, so they fall behind the running
    // character instead of moving along with it.
    settings.simulationSpace = platform::ParticleSimulationSpace::World;
    particles.SetMaterial(platform::Material::Create("SpeedParticles Material", vec4(1.f)));

    // Break-apart pieces: small cubes around the body, kinematic until the effect throws them.
    GameObject& effectObject = Child(root, "DestroyEffect");
    auto& effect = effectObject.AddComponent<DestroyEffect>();
    GameObject& pieces = Child(effectObject, "Pieces");
    auto cube = platform::PrimitiveMeshes::Get(platform::PrimitiveType::Cube);
    auto pieceMaterial = platform::Material::Create("Piece Material", vec4(1.f));
    for (int i = 0; i < PlayerTemplate::kDestroyPieces; ++i) {
        // Spreads the pieces evenly over a full turn. The index is cast to float before the
        // division, so the fraction is not truncated.
        const float angle = 6.2831853f * static_cast<float>(i) / PlayerTemplate::kDestroyPieces;
        // A ring of radius 0.3 whose height cycles through 0.5, 0.75 and 1.0: piece 4 has 4 % 3 =
        // 1 and sits at 0.75.
        GameObject& piece =
            Child(pieces, "Piece",
                  {0.3f * std::cos(angle), 0.5f + 0.25f * static_cast<float>(i % 3), 0.3f * std::sin(angle)});
        piece.GetTransform().SetLocalScale(vec3(0.35f));
        auto& renderer = piece.AddComponent<platform::MeshRenderer>();
        renderer.SetMesh(cube);
        renderer.SetSharedMaterial(pieceMaterial);
        auto& pieceBody = piece.AddComponent<platform::Rigidbody>();
        pieceBody.SetIsKinematic(true);
    }
    // The whole group is hidden through its parent, which is also the root handed to the effect,
    // so one switch shows or hides every piece.
    pieces.SetActive(false);
    effect.SetRoot(&pieces);

    auto& character = root.AddComponent<Character>();
    Character::Parts parts;
    parts.parent = &visual.GetTransform();
    parts.defaultTrail = &defaultTrail;
    parts.backingTrail = &backingTrail;
    parts.customTrail = &customTrail;
    parts.volotilePS = &particles;
    parts.destroyEffect = &effect;
    parts.scaleEffect = &scale;
    character.Wire(parts);
    // The link runs both ways, since the character already holds the effect through its parts;
    // this half has to wait until the character exists.
    effect.SetCharacter(&character);

    auto& controller = root.AddComponent<PlayerController>();
    controller.Wire(&character, &effect, &follower);
}
} // namespace

void PlayerTemplate::Register() {
    // Has to run before the factory instantiates this id. Only the default id is bound here, so a
    // different name in the static data needs its own registration.
    platform::Templates::Register(PlayerFactory::kPlayerTemplate, BuildPlayer);
}

} // namespace stopgo::gameplay
