#include "features/characters/SkinModels.h"

#include "features/characters/SkinAnimator.h"
#include "gameplay/player/BoneRestorator.h"
#include "gameplay/player/CharacterModel.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace stopgo::features {

namespace {
using glm::vec3;
using glm::vec4;
using platform::GameObject;
using platform::PrimitiveType;
using Part = SkinModels::Part;

constexpr vec4 kBlack{0.08f, 0.08f, 0.1f, 1.f};
constexpr vec4 kWhite{1.f, 1.f, 1.f, 1.f};

vec4 Rgb(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1.f};
}

std::vector<SkinModels::Look> BuildLooks() {
    using P = PrimitiveType;
    std::vector<SkinModels::Look> looks;
    // The default skin is white so that the colour sets it takes in turn show as they are authored.
    looks.push_back({"default", P::RoundedBox, {0.9f, 1.f, 0.7f}, kWhite, kWhite, {}});
    looks.push_back(
        {"ruby",
         P::Cube,
         {0.95f, 0.95f, 0.8f},
         Rgb(230, 57, 70),
         Rgb(180, 40, 52),
         {{P::Cone, {0.f, 0.78f, 0.f}, {0.6f, 0.5f, 0.6f}, {0.f, 0.f, 0.f}, Rgb(255, 209, 102)}}});
    looks.push_back({"teal",
                     P::Capsule,
                     {0.75f, 0.55f, 0.75f},
                     Rgb(42, 157, 143),
                     Rgb(30, 120, 110),
                     {{P::Torus, {0.f, 0.3f, 0.f}, {0.85f, 1.2f, 0.85f}, {0.f, 0.f, 0.f}, kWhite}}});
    looks.push_back({"cherry",
                     P::Sphere,
                     {1.f, 1.05f, 0.95f},
                     Rgb(255, 143, 171),
                     Rgb(230, 110, 140),
                     {{P::Sphere, {0.f, 0.68f, 0.f}, vec3(0.28f), {0.f, 0.f, 0.f}, Rgb(255, 240, 245)}}});
    looks.push_back(
        {"silver",
         P::Cylinder,
         {0.8f, 0.5f, 0.8f},
         Rgb(173, 181, 189),
         Rgb(108, 117, 125),
         {{P::Cylinder, {0.f, 0.7f, 0.f}, {0.06f, 0.22f, 0.06f}, {0.f, 0.f, 0.f}, Rgb(73, 80, 87)},
          {P::Sphere, {0.f, 0.95f, 0.f}, vec3(0.14f), {0.f, 0.f, 0.f}, Rgb(255, 70, 70)}}});
    looks.push_back(
        {"glacier",
         P::Sphere,
         {0.95f, 1.05f, 0.9f},
         Rgb(232, 246, 255),
         Rgb(190, 220, 240),
         {{P::Cone, {0.f, 0.12f, 0.55f}, {0.14f, 0.35f, 0.14f}, {90.f, 0.f, 0.f}, Rgb(255, 140, 0)},
          {P::Cylinder, {0.f, 0.66f, 0.f}, {0.5f, 0.14f, 0.5f}, {0.f, 0.f, 0.f}, kBlack}}});
    looks.push_back(
        {"lemon",
         P::RoundedBox,
         {0.9f, 0.9f, 0.8f},
         Rgb(255, 214, 10),
         Rgb(40, 40, 40),
         {{P::Sphere, {-0.45f, 0.35f, -0.35f}, {0.15f, 0.45f, 0.35f}, {0.f, 0.f, 25.f}, Rgb(220, 240, 255)},
          {P::Sphere,
           {0.45f, 0.35f, -0.35f},
           {0.15f, 0.45f, 0.35f},
           {0.f, 0.f, -25.f},
           Rgb(220, 240, 255)}}});
    looks.push_back({"snow",
                     P::Capsule,
                     {0.85f, 0.6f, 0.8f},
                     Rgb(248, 249, 250),
                     Rgb(222, 226, 230),
                     {{P::Torus, {0.f, 0.78f, 0.f}, vec3(0.7f), {0.f, 0.f, 0.f}, Rgb(255, 215, 0)}}});
    looks.push_back(
        {"knight",
         P::Cube,
         {0.9f, 1.f, 0.75f},
         Rgb(134, 142, 150),
         Rgb(73, 80, 87),
         {{P::Cone, {0.f, 0.72f, -0.1f}, {0.2f, 0.45f, 0.5f}, {-20.f, 0.f, 0.f}, Rgb(200, 30, 45)}}});
    looks.push_back(
        {"turtle",
         P::Sphere,
         {1.1f, 0.8f, 1.05f},
         Rgb(56, 176, 0),
         Rgb(112, 224, 0),
         {{P::Sphere, {0.f, 0.15f, -0.2f}, {1.05f, 0.7f, 0.9f}, {0.f, 0.f, 0.f}, Rgb(96, 56, 19)}}});
    looks.push_back(
        {"crab",
         P::Capsule,
         {0.7f, 0.5f, 0.7f},
         Rgb(255, 84, 0),
         Rgb(214, 40, 40),
         {{P::Sphere, {-0.7f, 0.1f, 0.35f}, {0.35f, 0.25f, 0.3f}, {0.f, 0.f, 0.f}, Rgb(214, 40, 40)},
          {P::Sphere, {0.7f, 0.1f, 0.35f}, {0.35f, 0.25f, 0.3f}, {0.f, 0.f, 0.f}, Rgb(214, 40, 40)}}});
    looks.push_back({"grape",
                     P::Cylinder,
                     {0.85f, 0.52f, 0.85f},
                     Rgb(90, 24, 154),
                     Rgb(60, 9, 108),
                     {{P::Cone, {0.f, 0.95f, 0.f}, {0.75f, 0.9f, 0.75f}, {0.f, 0.f, 0.f}, Rgb(36, 0, 70)},
                      {P::Torus, {0.f, 0.55f, 0.f}, {1.5f, 1.5f, 1.5f}, {0.f, 0.f, 0.f}, Rgb(255, 195, 0)}}});
    looks.push_back(
        {"robot",
         P::RoundedBox,
         {0.95f, 1.f, 0.85f},
         Rgb(76, 201, 240),
         Rgb(67, 97, 238),
         {{P::Cylinder, {0.f, 0.7f, 0.f}, {0.05f, 0.2f, 0.05f}, {0.f, 0.f, 0.f}, Rgb(200, 200, 200)},
          {P::Torus, {0.f, 0.95f, 0.f}, vec3(0.35f), {90.f, 0.f, 0.f}, Rgb(247, 37, 133)}}});
    looks.push_back(
        {"phoenix",
         P::Capsule,
         {0.85f, 0.6f, 0.8f},
         Rgb(0, 150, 100),
         Rgb(0, 110, 75),
         {{P::Cone, {-0.22f, 0.72f, 0.f}, {0.18f, 0.35f, 0.18f}, {0.f, 0.f, 15.f}, Rgb(255, 236, 179)},
          {P::Cone, {0.22f, 0.72f, 0.f}, {0.18f, 0.35f, 0.18f}, {0.f, 0.f, -15.f}, Rgb(255, 236, 179)},
          {P::Cone, {0.f, 0.1f, -0.6f}, {0.3f, 0.6f, 0.3f}, {-110.f, 0.f, 0.f}, Rgb(0, 110, 75)}}});
    looks.push_back(
        {"ninja",
         P::Capsule,
         {0.8f, 0.6f, 0.75f},
         Rgb(33, 37, 41),
         Rgb(20, 22, 25),
         {{P::Torus, {0.f, 0.35f, 0.f}, {1.15f, 1.6f, 1.15f}, {0.f, 0.f, 0.f}, Rgb(208, 0, 0)},
          {P::Cube, {0.f, 0.35f, -0.48f}, {0.12f, 0.1f, 0.3f}, {-30.f, 0.f, 0.f}, Rgb(208, 0, 0)}}});
    looks.push_back(
        {"astronaut",
         P::RoundedBox,
         {0.95f, 1.f, 0.85f},
         Rgb(241, 243, 245),
         Rgb(206, 212, 218),
         {{P::Sphere, {0.f, 0.25f, 0.3f}, {0.6f, 0.4f, 0.3f}, {0.f, 0.f, 0.f}, Rgb(255, 183, 3)},
          {P::RoundedBox, {0.f, 0.f, -0.5f}, {0.6f, 0.7f, 0.3f}, {0.f, 0.f, 0.f}, Rgb(173, 181, 189)}}});
    return looks;
}

platform::MeshRenderer& Shape(GameObject& parent, const char* name, PrimitiveType type, vec3 position,
                              vec3 scale, vec3 euler, vec4 color) {
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(scale);
    object.GetTransform().SetLocalEulerAngles(euler);
    auto& renderer = object.AddComponent<platform::MeshRenderer>();
    renderer.SetMesh(platform::PrimitiveMeshes::Get(type));
    renderer.SetSharedMaterial(platform::Material::Create(std::string(name) + " Material", color));
    return renderer;
}

GameObject& Pivot(GameObject& parent, const char* name, vec3 position) {
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    object.GetTransform().SetLocalPosition(position);
    return object;
}

// Heights in model units: the model stands about 2 units tall on its origin.
void BuildModel(GameObject& root, const SkinModels::Look& look) {
    std::vector<platform::Renderer*> tinted;
    GameObject& rig = Pivot(root, "Rig", vec3(0.f));
    GameObject& torso = Pivot(rig, "Torso", vec3(0.f));
    GameObject& bodyCentre = Pivot(torso, "BodyCentre", {0.f, 1.15f, 0.f});
    tinted.push_back(
        &Shape(bodyCentre, "Body", look.body, vec3(0.f), look.bodyScale, vec3(0.f), look.bodyColor));
    for (float side : {-1.f, 1.f}) {
        Shape(bodyCentre, "Eye", PrimitiveType::Sphere, {0.18f * side, 0.18f, 0.33f}, vec3(0.13f), vec3(0.f),
              kBlack);
    }
    for (const Part& part : look.accessory) {
        Shape(bodyCentre, "Accessory", part.shape, part.position, part.scale, part.euler, part.color);
    }
    struct Limb {
        const char* name;
        GameObject* parent;
        vec3 pivot;
        vec3 scale;
    };
    const Limb limbs[] = {
        {"ArmL", &torso, {-0.55f, 1.35f, 0.f}, {0.17f, 0.24f, 0.17f}},
        {"ArmR", &torso, {0.55f, 1.35f, 0.f}, {0.17f, 0.24f, 0.17f}},
        {"LegL", &rig, {-0.22f, 0.6f, 0.f}, {0.22f, 0.28f, 0.22f}},
        {"LegR", &rig, {0.22f, 0.6f, 0.f}, {0.22f, 0.28f, 0.22f}},
    };
    for (const Limb& limb : limbs) {
        GameObject& pivot = Pivot(*limb.parent, limb.name, limb.pivot);
        // The capsule hangs from the pivot, so a rotation of the pivot swings it from the joint.
        tinted.push_back(&Shape(pivot, "Limb", PrimitiveType::Capsule, {0.f, -limb.scale.y, 0.f}, limb.scale,
                                vec3(0.f), look.limbColor));
    }

    auto& animator = root.AddComponent<platform::Animator>();
    animator.SetController(SkinAnimator::Controller());
    auto& bones = root.AddComponent<gameplay::BoneRestorator>();
    bones.CaptureRestPose(root.GetTransform());
    auto& model = root.AddComponent<gameplay::CharacterModel>();
    model.SetTintedRenderers(std::move(tinted));
    model.CollectFromHierarchy();
}
} // namespace

std::span<const SkinModels::Look> SkinModels::Looks() {
    static const std::vector<Look> looks = BuildLooks();
    return looks;
}

void SkinModels::RegisterTemplates() {
    for (const Look& look : Looks()) {
        platform::Templates::Register(TemplateId(look.skinId),
                                      [&look](GameObject& root) { BuildModel(root, look); });
    }
    // The generic cube-bodied model, for catalogue entries that name no look of their own.
    const Look& cube = Looks().front();
    platform::Templates::Register(kCubeTemplate, [&cube](GameObject& root) { BuildModel(root, cube); });
}

} // namespace stopgo::features
