/*
 * Holds a shared mesh, stays in the render registry while enabled, and computes the mesh's box on
 * demand, keeping it until the mesh pointer or its version differs.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderRegistry.h"

namespace stopgo::platform {

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    _boundsMesh = nullptr; // a new mesh may reuse the old one's address
}

Bounds MeshRenderer::LocalBounds() const {
    if (!_mesh || _mesh->positions.empty()) {
        return {};
    }
    // Vertices edited in place keep the same mesh address, so only a version bump
    // (Mesh::MarkChanged) makes the box refresh.
    if (_boundsMesh != _mesh.get() || _boundsVersion != _mesh->version) {
        // Starting from a real vertex keeps the origin out of the box; the empty check above makes
        // front() valid.
        glm::vec3 lo = _mesh->positions.front();
        glm::vec3 hi = lo;
        for (const glm::vec3& p : _mesh->positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        _boundsCache = Bounds::FromMinMax(lo, hi);
        _boundsMesh = _mesh.get();
        _boundsVersion = _mesh->version;
    }
    return _boundsCache;
}

void MeshRenderer::OnEnable() {
    RenderRegistry::Add(*this);
}
void MeshRenderer::OnDisable() {
    RenderRegistry::Remove(*this);
}

} // namespace stopgo::platform
