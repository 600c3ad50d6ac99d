#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <memory>

namespace stopgo::platform {

// Draws a shared mesh (a primitive or a generated one) with its materials at the Transform.
class MeshRenderer final : public Renderer {
public:
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    // Non-owning; null when no mesh is set.
    const Mesh* GetMesh() const { return _mesh.get(); }
    const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }

    // The mesh's box (a point at the origin without a mesh); recomputed when the mesh changes.
    Bounds LocalBounds() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> _mesh;
    mutable Bounds _boundsCache;
    mutable const Mesh* _boundsMesh = nullptr;
    mutable std::uint64_t _boundsVersion = 0;
};

} // namespace stopgo::platform
