#include "platform/backend/sdl_gl/MeshDrawList.h"

#include "platform/backend/sdl_gl/SceneView.h"
#include "platform/backend/sdl_gl/ShaderProperties.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace stopgo::platform {

namespace {

// How far below a renderer the ground is looked for, and the darkness of a shadow on it.
constexpr float kShadowReach = 60.f;
constexpr float kShadowDarkness = 0.42f;
// Lifted off the ground so the disc does not fight it for depth.
constexpr float kShadowLift = 0.03f;

MeshInstance InstanceFor(const Renderer& renderer, const Material* material, const glm::mat4& model) {
    const MaterialPropertyBlock& block = renderer.PropertyBlock();
    MeshInstance instance;
    instance.model = model;
    instance.color =
        block.GetColor(PropertyId::Color()).value_or(material ? material->Color() : glm::vec4(1.f));
    instance.emission = block.GetColor(PropertyId::EmissionColor())
                            .value_or(material ? material->Emission() : glm::vec4(0.f));
    auto value = [&](PropertyId id, float fallback) {
        return block.GetFloat(id).value_or(material ? material->GetFloat(id, fallback) : fallback);
    };
    instance.surface = glm::vec4(
        glm::clamp(value(ShaderProperties::Glossiness, ShaderProperties::kDefaultGlossiness), 0.f, 1.f),
        glm::clamp(value(ShaderProperties::Rim, ShaderProperties::kDefaultRim), 0.f, 1.f), 0.f, 0.f);
    return instance;
}

} // namespace

std::uint32_t MeshDrawList::Ordinal(std::vector<const void*>& seen, const void* key) {
    // Scenes share a few dozen meshes and materials, so a linear scan beats hashing here.
    for (std::size_t i = seen.size(); i-- > 0;) {
        if (seen[i] == key) {
            return static_cast<std::uint32_t>(i);
        }
    }
    seen.push_back(key);
    return static_cast<std::uint32_t>(seen.size() - 1);
}

void MeshDrawList::Build(const SceneView& view, std::span<MeshRenderer* const> renderers) {
    _pendingOpaque.clear();
    _pendingTransparent.clear();
    _seenMeshes.clear();
    _seenMaterials.clear();
    _instances.clear();
    _opaque.clear();
    _transparent.clear();
    _shadows.clear();

    std::uint32_t sequence = 0;
    for (const MeshRenderer* renderer : renderers) {
        const Mesh* mesh = renderer->GetMesh();
        if (!mesh || mesh->indices.empty() || !view.SeesLayer(renderer->GetGameObject().Layer())) {
            continue;
        }
        const glm::mat4 model = renderer->GetTransform().LocalToWorldMatrix();
        const Bounds bounds = renderer->LocalBounds().Transformed(model);
        if (renderer->Shadows() == ShadowCasting::Blob) {
            AddBlobShadow(view, *renderer, model);
        }
        if (!view.Sees(bounds)) {
            continue;
        }
        const float depth = view.DepthOf(bounds.center);
        // Opaque copies sort by their far edge, so big backdrops (the ground, a road) that start
        // near the camera still come after the things standing on them.
        const float farEdge = depth + glm::dot(glm::abs(view.forward), bounds.extents);
        const auto& materials = renderer->SharedMaterials();
        const std::size_t slots = std::max<std::size_t>(materials.size(), 1);
        for (std::size_t slot = 0; slot < slots; ++slot) {
            const Material* material = slot < materials.size() ? materials[slot].get() : nullptr;
            Pending item{&renderer->SharedMesh(),
                         material,
                         InstanceFor(*renderer, material, model),
                         Ordinal(_seenMeshes, mesh),
                         Ordinal(_seenMaterials, material),
                         sequence++,
                         depth,
                         farEdge,
                         renderer->SortingOrder()};
            (material && material->IsTransparent() ? _pendingTransparent : _pendingOpaque).push_back(item);
        }
    }

    std::sort(_pendingOpaque.begin(), _pendingOpaque.end(), [](const Pending& a, const Pending& b) {
        if (a.materialOrdinal != b.materialOrdinal) {
            return a.materialOrdinal < b.materialOrdinal;
        }
        if (a.meshOrdinal != b.meshOrdinal) {
            return a.meshOrdinal < b.meshOrdinal;
        }
        if (a.farEdge != b.farEdge) {
            return a.farEdge < b.farEdge;
        }
        return a.sequence < b.sequence;
    });
    for (const Pending& item : _pendingOpaque) {
        const auto index = static_cast<std::uint32_t>(_instances.size());
        _instances.push_back(item.instance);
        if (!_opaque.empty() && _opaque.back().material == item.material &&
            _opaque.back().mesh->get() == item.mesh->get()) {
            ++_opaque.back().count;
        } else {
            _opaque.push_back({item.mesh, item.material, index, 1, item.farEdge});
        }
    }
    // Nearest batches first (each is sorted front to back), so the depth test spares the pixels
    // of what lies behind. Ties keep the first-seen order.
    std::sort(_opaque.begin(), _opaque.end(), [](const Batch& a, const Batch& b) {
        return a.sortDepth != b.sortDepth ? a.sortDepth < b.sortDepth : a.first < b.first;
    });

    // Back to front within a sorting order; equal depths keep the order the renderers were enabled in.
    std::sort(_pendingTransparent.begin(), _pendingTransparent.end(), [](const Pending& a, const Pending& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.sequence < b.sequence;
    });
    for (const Pending& item : _pendingTransparent) {
        const auto index = static_cast<std::uint32_t>(_instances.size());
        _instances.push_back(item.instance);
        _transparent.push_back({item.mesh, item.material, index, item.depth, item.sortingOrder});
    }
}

void MeshDrawList::AddBlobShadow(const SceneView& view, const MeshRenderer& renderer,
                                 const glm::mat4& model) {
    const Bounds bounds = renderer.LocalBounds().Transformed(model);
    // Straight down onto the first collider below (a ray does not hit the collider it starts in),
    // else onto the ground plane y = 0.
    float groundY = 0.f;
    RaycastHit hit;
    if (Physics::Raycast(bounds.center, glm::vec3(0.f, -1.f, 0.f), kShadowReach,
                         Physics::kDefaultRaycastLayers, hit, QueryTriggerInteraction::Ignore)) {
        groundY = hit.point.y;
    } else if (bounds.Min().y < -kShadowLift) {
        return; // below the ground plane with nothing under it
    }
    const float radius = std::max(std::max(bounds.extents.x, bounds.extents.z), 0.05f) * 1.15f;
    const float height = std::max(bounds.Min().y - groundY, 0.f);
    const float fade = 1.f - glm::clamp(height / (radius * 4.f + 2.f), 0.f, 1.f);
    if (fade <= 0.f) {
        return;
    }
    const float size = radius * 2.f * (1.f + 0.35f * (1.f - fade));
    const glm::vec3 centre(bounds.center.x, groundY + kShadowLift, bounds.center.z);
    if (!view.Sees(Bounds{centre, glm::vec3(size * 0.5f, 0.f, size * 0.5f)})) {
        return;
    }
    MeshInstance shadow;
    shadow.model = glm::scale(glm::translate(glm::mat4(1.f), centre), glm::vec3(size, 1.f, size));
    shadow.color = glm::vec4(0.f, 0.f, 0.f, kShadowDarkness * fade);
    _shadows.push_back(shadow);
}

} // namespace stopgo::platform
