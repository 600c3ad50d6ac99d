/*
 * Manages a renderer's material slots and resolves the values it draws with. The property block is
 * asked first, then the first material. A flag records whether that first material is already this
 * renderer's own copy, so UniqueMaterial clones only when it must.
 */
#include "platform/render/Renderer.h"

#include "platform/scene/Transform.h"

namespace stopgo::platform {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
    } else {
        _materials.front() = std::move(material);
    }
    // The new material may be shared, so the next UniqueMaterial call has to clone again.
    _ownsFirstMaterial = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _ownsFirstMaterial = false;
}

Material& Renderer::UniqueMaterial() {
    // An empty or null first slot also needs a fresh material, since the return below dereferences
    // it.
    if (!_ownsFirstMaterial || _materials.empty() || !_materials.front()) {
        auto copy = GetMaterial() ? GetMaterial()->Clone() : Material::Create("Material (Instance)");
        if (_materials.empty()) {
            _materials.push_back(std::move(copy));
        } else {
            _materials.front() = std::move(copy);
        }
        _ownsFirstMaterial = true;
    }
    return *_materials.front();
}

glm::vec4 Renderer::EffectiveColor() const {
    if (auto c = _block.GetColor(PropertyId::Color())) {
        return *c;
    }
    // Without an override or a material the colour is opaque white.
    return GetMaterial() ? GetMaterial()->Color() : glm::vec4(1.f);
}

float Renderer::EffectiveFloat(PropertyId id, float fallback) const {
    if (auto f = _block.GetFloat(id)) {
        return *f;
    }
    return GetMaterial() ? GetMaterial()->GetFloat(id, fallback) : fallback;
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(GetTransform().LocalToWorldMatrix());
}

} // namespace stopgo::platform
