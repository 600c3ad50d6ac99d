#pragma once

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/ShadowCasting.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace stopgo::platform {

// What every drawable component shares: its materials, per-renderer overrides, sorting and bounds.
// A renderer is drawn while it is enabled and active in the hierarchy (it is then in RenderRegistry).
class Renderer : public Component {
public:
    // The first material slot, or null. Non-owning; valid while the renderer keeps the material.
    Material* GetMaterial() const { return _materials.empty() ? nullptr : _materials.front().get(); }
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    // Replaces the first slot (a cheap swap: the material stays shared).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first slot as a copy private to this renderer, made on first call (a new material when the
    // renderer has none), so changing it leaves the other users of the original untouched.
    Material& UniqueMaterial();

    ShadowCasting Shadows() const { return _shadows; }
    void SetShadows(ShadowCasting mode) { _shadows = mode; }
    // Higher orders draw later (on top) among transparent renderers.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Per-renderer overrides on top of the material, without copying it.
    void SetColorOverride(glm::vec4 color) { _block.SetColor(PropertyId::Color(), color); }
    void SetFloatOverride(PropertyId id, float value) { _block.SetFloat(id, value); }
    void ClearOverrides() { _block.Clear(); }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
    const MaterialPropertyBlock& PropertyBlock() const { return _block; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }

    // The values to draw with: the override when set, else the first material's, else the fallback.
    glm::vec4 EffectiveColor() const;
    float EffectiveFloat(PropertyId id, float fallback = 0.f) const;

    // Bounds in the Transform's local space and in world space.
    virtual Bounds LocalBounds() const = 0;
    virtual Bounds WorldBounds() const;

protected:
    Renderer() = default;

private:
    std::vector<std::shared_ptr<Material>> _materials;
    MaterialPropertyBlock _block;
    ShadowCasting _shadows = ShadowCasting::On;
    int _sortingOrder = 0;
    bool _ownsFirstMaterial = false;
};

} // namespace stopgo::platform
