#pragma once

#include "platform/render/Mesh.h"

#include <cstdint>

namespace stopgo::platform {

// The GPU copy of a Mesh: positions at attribute 0, normals at 1 (a constant up normal when the
// mesh has none), 32-bit indices. Upload again when the mesh's version changes.
class GlMesh {
public:
    GlMesh() = default;
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Upload(const Mesh& mesh);
    void Draw() const;
    std::uint64_t UploadedVersion() const { return _version; }

private:
    unsigned int _vao = 0;
    unsigned int _positions = 0;
    unsigned int _normals = 0;
    unsigned int _indices = 0;
    int _indexCount = 0;
    std::uint64_t _version = 0;
};

} // namespace stopgo::platform
