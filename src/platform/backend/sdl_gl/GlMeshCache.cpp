/*
 * Finds or creates a mesh's GPU copy by address, uploading when owner or version differs.
 */
#include "platform/backend/sdl_gl/GlMeshCache.h"

namespace stopgo::platform {

GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& entry = _entries[mesh.get()];
    // Neither pointer orders before the other only when they share ownership, a test that works
    // even on an expired source.
    const bool sameMesh = !entry.source.owner_before(mesh) && !mesh.owner_before(entry.source);
    if (!entry.gpu || !sameMesh) {
        entry.source = mesh;
        entry.gpu = std::make_unique<GlMesh>();
        entry.gpu->Upload(*mesh);
    } else if (entry.gpu->UploadedVersion() != mesh->version) {
        entry.gpu->Upload(*mesh);
    }
    return *entry.gpu;
}

void GlMeshCache::Sweep() {
    std::erase_if(_entries, [](const auto& item) { return item.second.source.expired(); });
}

} // namespace stopgo::platform
