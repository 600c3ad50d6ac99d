/*
 * Builds skin models out of primitive meshes and registers a builder for each model template name.
 * RegisterTemplates loads the catalogue text, SkinLookReader parses it, and Register wraps each
 * look in a callback that runs Build on the root it is given. CoverMissingTemplates belongs after
 * that, since it reports names still unregistered and gives them the plain look. Build creates the
 * whole hierarchy first and then adds the components that work on it.
 */
#include "features/characters/SkinModels.h"

#include "features/characters/SkinAnimator.h"
#include "features/characters/SkinLookReader.h"
#include "frame/staticdata/CharacterList.h"
#include "frame/staticdata/StaticDataAssetPath.h"
#include "gameplay/player/BoneRestorator.h"
#include "gameplay/player/CharacterModel.h"
#include "gameplay/player/PlayPlayerSound.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace stopgo::features {

namespace {
using glm::vec3;
using glm::vec4;
using platform::GameObject;
using platform::PrimitiveType;

// Measured from the body centre in unscaled model units; Build mirrors kEyeX for the second eye
// and takes the matching z from FaceDepth.
constexpr float kEyeX = 0.18f;
constexpr float kEyeY = 0.18f;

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

// Sets no scale of its own, so shapes placed under a pivot are measured in model units and not
// stretched by the body's scale.
GameObject& Pivot(GameObject& parent, const char* name, vec3 position) {
    GameObject& object = GameObject::Create(name, &parent.GetTransform());
    object.GetTransform().SetLocalPosition(position);
    return object;
}

// How far the body's surface stands in front of its centre at (x, y) of the body's space, from
// the primitive meshes' sizes; the eyes sit on it whatever the body's shape and depth.
float FaceDepth(PrimitiveType body, vec3 scale, float x, float y) {
    // Guards the divisions below: without a positive width and height the front counts as flat, at
    // half the depth.
    if (scale.x <= 0.f || scale.y <= 0.f) {
        return 0.5f * scale.z;
    }
    // Into the mesh's own space, where the radius is 0.5. A sphere of scale 1 has u = v = 0.18 at
    // the eye, so depth2 = 0.25 - 0.0324 - 0.0324 = 0.1852 and the surface lies about 0.43 in
    // front.
    const float u = x / scale.x;
    const float v = y / scale.y;
    // Squared depth of the mesh's front at (u, v); none for flat fronts and points off the body.
    float depth2 = -1.f;
    switch (body) {
    case PrimitiveType::Sphere:
        depth2 = 0.25f - u * u - v * v;
        break;
    case PrimitiveType::Cylinder:
        depth2 = 0.25f - u * u;
        break;
    case PrimitiveType::Capsule: {
        const float cap = std::max(std::abs(v) - 0.5f, 0.f);
        depth2 = 0.25f - u * u - cap * cap;
        break;
    }
    case PrimitiveType::Cone: {
        // The radius falls evenly from 0.5 at the base (v = -0.5) to 0 at the tip (v = 0.5).
        // Without the clamp, squaring would give points above the tip a radius again.
        const float radius = std::max(0.5f * (0.5f - v), 0.f);
        depth2 = radius * radius - u * u;
        break;
    }
    default:
        break;
    }
    return depth2 > 0.f ? std::sqrt(depth2) * scale.z : 0.5f * scale.z;
}

// The callback owns its look, so it can still build models after the catalogue entries are gone.
void Register(std::string templateId, SkinLook look) {
    platform::Templates::Register(
        std::move(templateId), [look = std::move(look)](GameObject& root) { SkinModels::Build(root, look); });
}
} // namespace

// Heights in model units: the model stands about 2 units tall on its origin.
void SkinModels::Build(GameObject& root, const SkinLook& look) {
    // Collects the body and the four limbs for the CharacterModel's tint; eyes and accessory are
    // left out and keep their own colours.
    std::vector<platform::Renderer*> tinted;
    GameObject& rig = Pivot(root, "Rig", vec3(0.f));
    GameObject& torso = Pivot(rig, "Torso", vec3(0.f));
    GameObject& bodyCentre = Pivot(torso, "BodyCentre", {0.f, 1.15f, 0.f});
    tinted.push_back(
        &Shape(bodyCentre, "Body", look.Body, vec3(0.f), look.BodyScale, vec3(0.f), look.BodyColor));
    // Sunk a little into the face, so that they show as dots rather than balls.
    const float eyeZ = FaceDepth(look.Body, look.BodyScale, kEyeX, kEyeY) - 0.02f;
    for (float side : {-1.f, 1.f}) {
        Shape(bodyCentre, "Eye", PrimitiveType::Sphere, {kEyeX * side, kEyeY, eyeZ}, vec3(0.13f), vec3(0.f),
              look.EyeColor);
    }
    for (const SkinLook::Part& part : look.Accessory) {
        Shape(bodyCentre, "Accessory", part.Shape, part.Position, part.Scale, part.Euler, part.Color);
    }
    struct Limb {
        const char* name;
        GameObject* parent;
        vec3 pivot;
        vec3 scale;
    };
    // Arms hang on the torso and legs on the rig, so a movement of the torso carries the arms but
    // leaves the legs standing.
    const Limb limbs[] = {
        {"ArmL", &torso, {-0.55f, 1.35f, 0.f}, {0.17f, 0.24f, 0.17f}},
        {"ArmR", &torso, {0.55f, 1.35f, 0.f}, {0.17f, 0.24f, 0.17f}},
        {"LegL", &rig, {-0.22f, 0.6f, 0.f}, {0.22f, 0.28f, 0.22f}},
        {"LegR", &rig, {0.22f, 0.6f, 0.f}, {0.22f, 0.28f, 0.22f}},
    };
    // A capsule mesh is 2 units tall, so scale.y is half the limb's length and a shift by -scale.y
    // puts its top at the pivot. A leg with 0.28 reaches from its pivot at 0.6 down to 0.04, just
    // above the ground.
    for (const Limb& limb : limbs) {
        GameObject& pivot = Pivot(*limb.parent, limb.name, limb.pivot);
        // The capsule hangs from the pivot, so a rotation of the pivot swings it from the joint.
        tinted.push_back(&Shape(pivot, "Limb", PrimitiveType::Capsule, {0.f, -limb.scale.y, 0.f}, limb.scale,
                                vec3(0.f), look.LimbColor));
    }

    auto& animator = root.AddComponent<platform::Animator>();
    animator.SetController(SkinAnimator::Controller());
    // The animator's footstep and cheer events (SkinAnimator) play these, quietly for the steps.
    auto& sounds = root.AddComponent<gameplay::PlayPlayerSound>();
    sounds.myClips = {std::string(kFootstepClip), std::string(kCheerClip)};
    sounds.myVolume = {kFootstepVolume, kCheerVolume};
    auto& bones = root.AddComponent<gameplay::BoneRestorator>();
    // Must follow the creation of the parts, because the pose is captured from the hierarchy as it
    // stands at this call.
    bones.CaptureRestPose(root.GetTransform());
    auto& model = root.AddComponent<gameplay::CharacterModel>();
    model.SetTintedRenderers(std::move(tinted));
    model.CollectFromHierarchy();
}

void SkinModels::RegisterTemplates() {
    const std::string file = std::string(frame::StaticDataAssetPath::CharacterStaticDataPath) +
                             frame::StaticDataAssetPath::kExtension;
    const auto text = platform::Resources::LoadText(file);
    if (!text) {
        platform::Log::Error("[Skins] " + file + " could not be read; no skin models registered");
        return;
    }
    RegisterTemplates(*text, file);
}

void SkinModels::RegisterTemplates(std::string_view catalogueText, std::string_view file) {
    for (SkinLookReader::Entry& entry : SkinLookReader::ReadCatalogue(catalogueText, file)) {
        Register(std::move(entry.ModelTemplate), std::move(entry.Look));
    }
}

void SkinModels::CoverMissingTemplates(const frame::CharacterList& list) {
    // Has is asked anew for each skin, so a missing template shared by several skins, or by the
    // default skin and the list, is reported and registered once, under the first skin that names
    // it.
    auto cover = [](const types::CharacterData& skin) {
        if (!platform::Templates::Has(skin.ModelTemplate)) {
            platform::Log::Error("[Skins] skin '" + skin.Id + "' names the model template '" +
                                 skin.ModelTemplate + "', which does not exist; it wears the plain model");
            Register(skin.ModelTemplate, SkinLook{});
        }
    };
    cover(list.DefaultCharacter);
    for (const types::CharacterData* skin : list.AvailableCharacters()) {
        cover(*skin);
    }
}

} // namespace stopgo::features
