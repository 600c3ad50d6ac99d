#pragma once

#include "platform/render/Mesh.h"

#include <cstddef>
#include <cstdint>

namespace stopgo::platform {

// The GPU copy of a Mesh at the GlVertexLayout locations: positions, normals (up when the mesh has
// none), UVs (0 when none) and vertex colours (white when none), 32-bit indices.
// Upload again when the mesh's version changes. Needs a current GL context for its whole life.
class GlMesh {
public:
    GlMesh() = default;
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Upload(const Mesh& mesh);
    std::uint64_t UploadedVersion() const { return _version; }
    int IndexCount() const { return _indexCount; }

    // Draws instanceCount copies whose MeshInstance values start byteOffset bytes into
    // instanceBuffer (a GL_ARRAY_BUFFER name).
    void DrawInstanced(unsigned int instanceBuffer, std::size_t byteOffset, int instanceCount) const;

private:
    unsigned int _vao = 0;
    unsigned int _buffers[5] = {0, 0, 0, 0, 0}; // positions, normals, uvs, colours, indices
    int _indexCount = 0;
    std::uint64_t _version = 0;
};

} // namespace stopgo::platform
