#pragma once

#include "platform/backend/sdl_gl/GlMesh.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace stopgo::platform {

// The GPU copies of the meshes renderers draw, uploaded on first use and again when a mesh's version
// changes. An entry remembers its mesh weakly, so a freed mesh's copy is dropped and a new mesh at
// the same address is uploaded afresh.
class GlMeshCache {
public:
    GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    // Drops the copies of meshes nobody holds any more; cheap enough to call every few frames.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        std::unique_ptr<GlMesh> gpu;
    };
    std::unordered_map<const Mesh*, Entry> _entries;
};

} // namespace stopgo::platform
