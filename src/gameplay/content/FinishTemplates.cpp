/*
 * Builds the things at the end of a level from primitives and particles: the finish strip, the
 * suitcase, fireworks, three attractions and their stand. The suitcase, firework and attraction
 * builders finish by adding a gameplay component to the root and handing it the parts it works
 * with, so those parts have to be built first. Effects share Burst, which sets up a system that
 * does not play by itself, and the attractions share Model, Striped and Attraction. The animation
 * finds its nodes by name, which ties the suitcase's controller to the hierarchy its builder
 * creates.
 */
#include "gameplay/content/FinishTemplates.h"

#include "gameplay/content/LevelPalette.h"
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/content/TemplateShapes.h"
#include "gameplay/effects/Firework.h"
#include "gameplay/finish/AttractionEffect.h"
#include "gameplay/finish/AttractionSpawner.h"
#include "gameplay/finish/Suitcase.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorCondition.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace stopgo::gameplay {

namespace {
using glm::vec3;
using glm::vec4;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Transform;
using Shapes = TemplateShapes;


// Blended rather than added, so the colours hold over the bright ground.
std::shared_ptr<platform::Material> SparkMaterial(const char* name) {
    // White, so that the colour comes from the particles' own start colour; unlit, so that scene
    // lights do not shade it.
    auto material = platform::Material::Create(name, vec4(1.f));
    material->SetBlend(platform::BlendMode::Transparent);
    material->SetUnlit(true);
    return material;
}

// A one-shot burst of particles that stay where they were emitted.
platform::ParticleSystem& Burst(GameObject& object, float at, int count, float duration) {
    auto& system = object.AddComponent<platform::ParticleSystem>();
    auto& s = system.Settings();
    // The owner decides when the effect starts, so a freshly built object emits nothing.
    s.playOnAwake = false;
    s.looping = false;
    s.duration = duration;
    // With no steady emission the burst is the sole source of particles, and the cap below equals
    // its count. A caller that replaces the burst must keep its total within the count it passed
    // in.
    s.rateOverTime = 0.f;
    s.bursts = {{at, count, 1, 0.01f}};
    s.maxParticles = count;
    s.simulationSpace = platform::ParticleSimulationSpace::World;
    s.colorOverLifetimeEnabled = true;
    // The colour keys stay white, so the start colour holds; the alpha drops slightly to 0.9 at
    // 70% of the life and then fades to 0.
    s.colorOverLifetime = platform::Gradient({{0.f, vec3(1.f)}, {1.f, vec3(1.f)}}, {{0.f, 1.f}, {0.7f, 0.9f}, {1.f, 0.f}});
    s.sizeOverLifetimeEnabled = true;
    s.sizeOverLifetime = platform::Curve::Linear(0.f, 1.f, 1.f, 0.3f);
    return system;
}

// --- Finish line -------------------------------------------------------------------------

void BuildFinishLine(GameObject& root) {
    // A chequered strip across the road.
    for (int i = 0; i < 12; ++i) {
        for (int row = 0; row < 2; ++row) {
            // Twelve squares of 0.5 centred from -2.75 to 2.75 cover x -3 to 3. Adding the row to
            // the index shifts the second row by one square, which gives the chequer. The height
            // of 0.04 centred at 0.02 puts the underside on the ground.
            Shapes::Shape(root, "Square", PrimitiveType::Cube,
                          {-2.75f + 0.5f * static_cast<float>(i), 0.02f, 0.5f * static_cast<float>(row)},
                          {0.5f, 0.04f, 0.5f}, (i + row) % 2 == 0 ? "White" : "Black");
        }
    }
}

// --- Suitcase ----------------------------------------------------------------------------

constexpr float kLidOpen = -110.f; // degrees about the hinge: the front edge swings up and back

// Maps 0 to 0 and 1 to 1 but overshoots on the way, peaking near 1.1 at t about 0.58. With
// kLidOpen the lid therefore swings to about -121 degrees before it settles at -110.
float EaseOutBack(float t) {
    const float c = 1.70158f;
    const float u = t - 1.f;
    return 1.f + (c + 1.f) * u * u * u + c * u * u;
}

// Closed until "Launch"; then the case rocks, the lid rattles, and at the effect delay (1.2 s) the lid
// springs open and stays open.
std::shared_ptr<const platform::AnimatorController> SuitcaseController() {
    auto controller = std::make_shared<platform::AnimatorController>("Suitcase");
    controller->AddTrigger("Launch");
    controller->AddState("Closed", 1.f);
    constexpr float kLength = 1.6f;
    controller->AddState("Open", kLength).SetLoop(false).SetPose([](Transform& root, float t, float w) {
        // t is the fraction of the state's length, so 0.75 means 1.2 s. The lid finishes opening
        // at 1.15 + 0.3 = 1.45 s, which must stay below kLength, or the state would end with the
        // lid still moving.
        const float seconds = t * kLength;
        const float shake = std::sin(seconds * glm::two_pi<float>() * 3.f);
        // The rocking grows linearly towards 4 degrees, three swings a second, and is zero from
        // 1.1 s on, so the case stands upright when the lid springs.
        const float rock = seconds < 1.1f ? 4.f * shake * seconds / 1.1f : 0.f;
        // Before 1.15 s the negative half of each swing is cut off, because the lid can lift by up
        // to 5 degrees but not sink into the case. Afterwards the clamp holds the eased value at
        // its end. At 1.2 s the lid is already at about -68 degrees: progress 0.167 eases to 0.62.
        const float lid = seconds < 1.15f ? -5.f * std::max(0.f, shake)
                                          : kLidOpen * EaseOutBack(std::clamp((seconds - 1.15f) / 0.3f, 0.f, 1.f));
        if (auto* body = root.Find("Case")) {
            // The pose is an absolute local rotation, not one added to the built one, so Case and
            // Hinge need to be built unrotated. The weight w blends from the current rotation: 1
            // takes the pose in full.
            body->SetLocalRotation(
                glm::slerp(body->LocalRotation(), Transform::QuatFromEuler({0.f, 0.f, rock}), w));
        }
        // The path has to match the node names in BuildSuitcase; after a rename the lookup gives
        // null and the lid simply stays shut.
        if (auto* hinge = root.Find("Case/Hinge")) {
            hinge->SetLocalRotation(
                glm::slerp(hinge->LocalRotation(), Transform::QuatFromEuler({lid, 0.f, 0.f}), w));
        }
    });
    controller->SetDefaultState("Closed");
    controller->AddAnyStateTransition("Open").When(platform::AnimatorCondition::Trigger("Launch"));
    return controller;
}

// A big case, its pivot halfway up so that it stands on the ground at its usual height offset; the
// front (+Z) faces the finish, the lid hinges at the back.
void BuildSuitcase(GameObject& root) {
    // Shell, straps, lock and lid hang on this node so that they rock together; the confetti hangs
    // on the root and keeps pointing up. The shell spans y -3.5 to 2.3 around the pivot.
    GameObject& body = Shapes::Node(root, "Case");
    Shapes::Shape(body, "Shell", PrimitiveType::RoundedBox, {0.f, -0.6f, 0.f}, {10.f, 5.8f, 4.f}, "Leather");
    for (const float x : {-3.f, 3.f}) {
        // Slightly taller and deeper than the shell, so the straps stand 0.05 proud of it and do
        // not share its surfaces.
        Shapes::Shape(body, "Strap", PrimitiveType::Cube, {x, -0.6f, 0.f}, {0.7f, 5.9f, 4.1f}, "Trunk");
    }
    Shapes::Shape(body, "Lock", PrimitiveType::Cube, {0.f, 1.6f, 2.05f}, {1.2f, 0.9f, 0.2f}, "Gold");
    // Placed on the shell's top back edge, y 2.3 and z -2, so that turning this node swings the
    // lid about that edge.
    GameObject& hinge = Shapes::Node(body, "Hinge", {0.f, 2.3f, -2.f});
    // Offset by 2 along Z from the hinge, which centres the closed lid over the case again.
    Shapes::Shape(hinge, "Lid", PrimitiveType::RoundedBox, {0.f, 0.55f, 2.f}, {10.2f, 1.1f, 4.2f}, "Leather");
    Shapes::Shape(hinge, "Handle", PrimitiveType::Torus, {0.f, 1.1f, 2.f}, {3.f, 3.f, 3.f}, "Black", {90.f, 0, 0});

    // Confetti out of the open case, upwards.
    GameObject& burstObject = Shapes::Node(root, "Burst", {0.f, 2.3f, 0.f}, {-90.f, 0.f, 0.f});
    auto& burst = Burst(burstObject, 0.f, 120, 0.2f);
    auto& s = burst.Settings();
    s.startLifetime = platform::FloatRange::Between(1.2f, 1.8f);
    s.startSpeed = platform::FloatRange::Between(16.f, 26.f);
    s.startSize = platform::FloatRange::Between(1.f, 1.6f);
    s.startColor = platform::ColorRange::Between({1.f, 0.8f, 0.1f, 1.f}, {0.95f, 0.2f, 0.6f, 1.f});
    s.gravityModifier = 1.5f;
    s.shape.type = platform::ParticleShape::Cone;
    s.shape.angle = 35.f;
    s.shape.radius = 3.f;
    burst.SetMaterial(SparkMaterial("Confetti"));

    // Built with the first suitcase and shared by later ones. That works because the pose function
    // captures nothing and gets the transform to move as an argument.
    static const auto controller = SuitcaseController();
    auto& animator = root.AddComponent<platform::Animator>();
    animator.SetController(controller);
    // Both pointers lead to objects below or on this same root, so they share the suitcase's
    // lifetime.
    root.AddComponent<Suitcase>().SetParts(&animator, &burst);
}

// --- Firework ----------------------------------------------------------------------------

constexpr float kBurstHeight = 32.f;
// Together with the burst height this sets the timing: 32 / 40 = 0.8 s of flight. The sum leaves
// out gravity, so a rocket that falls would no longer reach the shell's position.
constexpr float kRocketSpeed = 40.f;

// The shell and spark colours of one firework; each firework takes one of them.
struct FireworkColours {
    // Each pair holds the two ends of a random colour range.
    vec4 shellFrom, shellTo, sparksFrom, sparksTo;
};
constexpr FireworkColours kFireworkColours[] = {
    {{1.f, 0.2f, 0.5f, 1.f}, {1.f, 0.85f, 0.1f, 1.f}, {0.6f, 0.25f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}},
    {{0.55f, 0.2f, 1.f, 1.f}, {0.1f, 0.45f, 1.f, 1.f}, {1.f, 0.9f, 0.2f, 1.f}, {1.f, 1.f, 1.f, 1.f}},
    {{1.f, 0.35f, 0.05f, 1.f}, {1.f, 0.1f, 0.25f, 1.f}, {0.3f, 1.f, 0.4f, 1.f}, {1.f, 1.f, 0.8f, 1.f}},
};

// A rocket streak up to the burst height, where a colour shell and a ring of sparks open; nothing is
// drawn before the launch.
void BuildFirework(GameObject& root) {
    // The upper bound is the number of rows in kFireworkColours and has to change with it. One row
    // is picked per built firework, so its shell and sparks match.
    const auto& colours = kFireworkColours[platform::Random::Cosmetic().Range(0, 3)];
    GameObject& rocketObject = Shapes::Node(root, "Rocket", vec3(0.f), {-90.f, 0.f, 0.f}); // +Z up
    auto& rocket = Burst(rocketObject, 0.f, 8, 0.3f);
    auto& r = rocket.Settings();
    // Replaces Burst's single volley with one particle emitted eight times, 0.03 s apart, which
    // draws the streak. The last leaves at 0.21 s, inside the duration of 0.3 s, and the total
    // equals the cap of 8.
    r.bursts = {{0.f, 1, 8, 0.03f}};
    // The lifetime equals the flight time, so each streak particle disappears as it reaches the
    // burst height.
    r.startLifetime = platform::FloatRange::Constant(kBurstHeight / kRocketSpeed);
    r.startSpeed = platform::FloatRange::Constant(kRocketSpeed);
    r.startSize = platform::FloatRange::Between(1.f, 1.4f);
    r.startColor = platform::ColorRange::Between({1.f, 0.9f, 0.5f, 1.f}, {1.f, 0.6f, 0.1f, 1.f});
    r.shape.type = platform::ParticleShape::Cone;
    r.shape.angle = 2.f;
    r.shape.radius = 0.1f;
    rocket.SetMaterial(SparkMaterial("Rocket Trail"));

    const float burstAt = kBurstHeight / kRocketSpeed;
    // The rocket's node is turned so that its Z points up; an offset of 32 along local Z is
    // therefore 32 units above the launch point.
    GameObject& shellObject = Shapes::Node(rocketObject, "Shell", {0.f, 0.f, kBurstHeight});
    // The delay of 0.8 s lets the rocket's first particle arrive. The duration runs 0.05 s past
    // it, because a burst must fall within its system's duration to be emitted.
    auto& shell = Burst(shellObject, burstAt, 90, burstAt + 0.05f);
    auto& s = shell.Settings();
    s.startLifetime = platform::FloatRange::Between(1.1f, 1.6f);
    s.startSpeed = platform::FloatRange::Between(10.f, 13.f);
    s.startSize = platform::FloatRange::Between(1.8f, 2.4f);
    s.startColor = platform::ColorRange::Between(colours.shellFrom, colours.shellTo);
    s.gravityModifier = 0.35f;
    s.shape.type = platform::ParticleShape::Sphere;
    s.shape.radius = 0.5f;
    shell.SetMaterial(SparkMaterial("Firework Shell"));

    GameObject& sparksObject = Shapes::Node(rocketObject, "Sparks", {0.f, 0.f, kBurstHeight});
    // Opens 0.05 s after the shell, at 0.85 s, with a duration of 0.9 s for the same reason. Both
    // delays presume that all three systems start at the same moment.
    auto& sparks = Burst(sparksObject, burstAt + 0.05f, 70, burstAt + 0.1f);
    auto& k = sparks.Settings();
    k.startLifetime = platform::FloatRange::Between(1.4f, 2.f);
    k.startSpeed = platform::FloatRange::Between(6.f, 10.f);
    k.startSize = platform::FloatRange::Between(1.f, 1.3f);
    k.startColor = platform::ColorRange::Between(colours.sparksFrom, colours.sparksTo);
    k.gravityModifier = 0.2f;
    k.shape.type = platform::ParticleShape::Point;
    sparks.SetMaterial(SparkMaterial("Firework Sparks"));

    // Only the rocket is handed over; the shell and the sparks belong to child objects of it.
    root.AddComponent<Firework>().SetParticleSystem(&rocket);
}

// --- Attractions -------------------------------------------------------------------------
// Each stands at AttractionEffect's rest scale of 33 and is modelled under a smaller "Model" node,
// so that in the level the carousel is about 28 units across (a small attraction for the finish
// camera), the balloon 36 high and the wheel 49 high (a big one).

// A private copy of a palette colour with sliding stripes, for the attraction's effect.
platform::MeshRenderer& Striped(GameObject& shape, float bands) {
    auto& renderer = *shape.GetComponent<platform::MeshRenderer>();
    // Palette materials are shared between shapes, so changing the texture without a clone would
    // put stripes on other shapes of that colour. The shape must carry a MeshRenderer, as the
    // pointer is dereferenced unchecked.
    auto material = renderer.GetMaterial()->Clone();
    material->SetTextureName("builtin/stripes");
    material->SetTextureScale({1.f, bands});
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

GameObject& Model(GameObject& root, float scale) {
    GameObject& model = Shapes::Node(root, "Model");
    // The scale goes on this inner node and leaves the root's own scale free for the effect.
    model.GetTransform().SetLocalScale(vec3(scale));
    return model;
}

// platformRadius is in the model's units, like the shapes.
void Attraction(GameObject& root, float modelScale, float platformRadius, platform::MeshRenderer& striped) {
    auto& effect = root.AddComponent<AttractionEffect>();
    // Converts from model units to the root's: the wheel's 0.7 x 0.45 = 0.315, about 10.4 units in
    // the level at the rest scale of 33.
    effect.SetPlatformRadius(platformRadius * modelScale);
    effect.SetMeshRenderer(&striped);
}

void BuildFerrisWheel(GameObject& root) {
    constexpr float kScale = 0.45f;
    GameObject& model = Model(root, kScale);
    for (const float side : {-1.f, 1.f}) {
        Shapes::Shape(model, "Leg", PrimitiveType::Cube, {0.45f * side, 0.95f, 0.f}, {0.08f, 2.f, 0.08f}, "Steel",
                      {0, 0, -14.f * side});
    }
    // The node sits at the hub, so the ring, spokes and cabins below it are placed by angle around
    // its origin.
    GameObject& wheel = Shapes::Node(model, "Wheel", {0.f, 1.9f, 0.f});
    // The torus lies flat in its own frame; the quarter turn about X stands it upright, facing
    // along Z.
    auto& ring = Striped(Shapes::Shape(wheel, "Ring", PrimitiveType::Torus, vec3(0.f), {2.5f, 0.6f, 2.5f},
                                       "Magenta", {90.f, 0, 0}),
                         6.f);
    Shapes::Shape(wheel, "Hub", PrimitiveType::Cylinder, vec3(0.f), {0.2f, 0.06f, 0.2f}, "Gold", {90.f, 0, 0});
    for (int i = 0; i < 8; ++i) {
        const float degrees = 45.f * static_cast<float>(i);
        const float a = glm::radians(degrees);
        // Centred at half its length of 1.24, a spoke runs from the hub out to the ring. Position
        // needs radians and rotation degrees, hence both variables. At i = 2 the spoke is centred
        // at (0, 0.62) and turned by 90 degrees.
        Shapes::Shape(wheel, "Spoke", PrimitiveType::Cube, {0.62f * std::cos(a), 0.62f * std::sin(a), 0.f},
                      {1.24f, 0.03f, 0.03f}, "White", {0, 0, degrees});
        // Cabins sit at the ring's radius of 1.25 and hang 0.1 lower; the drop is applied after
        // the angle, so it points down all the way round.
        Shapes::Shape(wheel, "Cabin", PrimitiveType::RoundedBox,
                      {1.25f * std::cos(a), 1.25f * std::sin(a) - 0.1f, 0.f}, {0.26f, 0.24f, 0.26f},
                      i % 2 == 0 ? "Yellow" : "Teal");
    }
    Attraction(root, kScale, 0.7f, ring);
}

void BuildCarousel(GameObject& root) {
    // The roof, 2 wide, gives the size in the level: 2 x 0.43 x 33 is about 28.
    constexpr float kScale = 0.43f;
    GameObject& model = Model(root, kScale);
    Shapes::Shape(model, "Base", PrimitiveType::Cylinder, {0.f, 0.08f, 0.f}, {1.8f, 0.08f, 1.8f}, "Wall");
    Shapes::Shape(model, "Pole", PrimitiveType::Cylinder, {0.f, 0.75f, 0.f}, {0.18f, 0.6f, 0.18f}, "Gold");
    auto& roof =
        Striped(Shapes::Shape(model, "Roof", PrimitiveType::Cone, {0.f, 1.6f, 0.f}, {2.f, 0.6f, 2.f}, "Hazard"), 4.f);
    Shapes::Shape(model, "Top", PrimitiveType::Sphere, {0.f, 1.95f, 0.f}, vec3(0.14f), "Gold");
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.f * static_cast<float>(i));
        Shapes::Shape(model, "Rod", PrimitiveType::Cylinder, {0.65f * std::cos(a), 0.75f, 0.65f * std::sin(a)},
                      {0.03f, 0.55f, 0.03f}, "Gold");
        // The yaw is negative because a positive turn about Y moves X towards -Z, while the
        // positions run from X towards +Z. That keeps each seat's long side along the rim: i = 1
        // stands at (0.325, 0.45, 0.563) with a yaw of -60.
        Shapes::Shape(model, "Seat", PrimitiveType::RoundedBox, {0.65f * std::cos(a), 0.45f, 0.65f * std::sin(a)},
                      {0.2f, 0.2f, 0.34f}, i % 2 == 0 ? "Blue" : "Yellow", {0, -60.f * static_cast<float>(i), 0});
    }
    Attraction(root, kScale, 0.9f, roof);
}

void BuildBalloon(GameObject& root) {
    constexpr float kScale = 0.4f;
    GameObject& model = Model(root, kScale);
    // The top lies at 1.95 + 0.8 = 2.75 in model units, which makes 2.75 x 0.4 x 33, about 36
    // units in the level.
    auto& envelope = Striped(
        Shapes::Shape(model, "Envelope", PrimitiveType::Sphere, {0.f, 1.95f, 0.f}, {1.4f, 1.6f, 1.4f}, "Orange"), 8.f);
    // Turned upside down so that the cone narrows towards the basket; its wide end reaches into
    // the envelope.
    Shapes::Shape(model, "Skirt", PrimitiveType::Cone, {0.f, 1.05f, 0.f}, {0.6f, 0.5f, 0.6f}, "Orange", {180.f, 0, 0});
    Shapes::Shape(model, "Basket", PrimitiveType::Cube, {0.f, 0.25f, 0.f}, {0.4f, 0.3f, 0.4f}, "Trunk");
    for (const float x : {-0.17f, 0.17f}) {
        for (const float z : {-0.17f, 0.17f}) {
            // Ropes span y 0.38 to 0.82, so they run slightly into the basket's top at 0.4 and the
            // skirt's lower end at 0.8.
            Shapes::Shape(model, "Rope", PrimitiveType::Cylinder, {x, 0.6f, z}, {0.015f, 0.22f, 0.015f}, "Black");
        }
    }
    Attraction(root, kScale, 0.7f, envelope);
}

// The round stand of an attraction: one unit wide before the spawner sizes it, as high as the
// attraction's height offset above the ground.
void BuildAttractionPlatform(GameObject& root) {
    Shapes::Shape(root, "Stand", PrimitiveType::Cylinder, {0.f, 1.75f, 0.f}, {2.f, 1.75f, 2.f}, "Wall");
    // A little wider than the stand, and its top at 3.51 just clears the stand's 3.5, so the two
    // faces do not coincide.
    Shapes::Shape(root, "Rim", PrimitiveType::Cylinder, {0.f, 3.45f, 0.f}, {2.04f, 0.06f, 2.04f}, "Gold");
}

using Catalog = LevelTemplateCatalog;
// The attractions are bound by their position in kAttractions, so reordering that array changes
// which model an id produces.
const TemplateShapes::Builder kBuilders[] = {
    {Catalog::kFinishLine, &BuildFinishLine},
    {Catalog::kSuitcase, &BuildSuitcase},
    {Catalog::kFirework, &BuildFirework},
    {Catalog::kAttractions[0], &BuildFerrisWheel},
    {Catalog::kAttractions[1], &BuildCarousel},
    {Catalog::kAttractions[2], &BuildBalloon},
    {AttractionSpawner::kPlatformTemplate, &BuildAttractionPlatform},
};

} // namespace

void FinishTemplates::RegisterAll() {
    TemplateShapes::Register(kBuilders);
}

} // namespace stopgo::gameplay
