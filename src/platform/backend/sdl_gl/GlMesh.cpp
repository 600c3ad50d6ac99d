/*
 * Copies a mesh into GL buffers and draws many instances of it with one call. Upload creates the
 * vertex array once, then refills the buffers and checks the indices. DrawInstanced adds the
 * per-instance attributes, whose buffer and offset can differ with each draw, and does nothing
 * until an upload has left a usable index count.
 */
#include "platform/backend/sdl_gl/GlMesh.h"

#include "platform/backend/sdl_gl/GlVertexLayout.h"
#include "platform/backend/sdl_gl/MeshInstance.h"
#include "platform/core/Log.h"

#include <epoxy/gl.h>

#include <string>

namespace stopgo::platform {

namespace {

// Indexes _buffers; the number of entries must agree with that array's size and with the 5 passed
// when generating and deleting.
enum Buffer { kPositions, kNormals, kUvs, kColors, kIndices };

// Fills one attribute with the mesh's values, or with the default for every vertex when the mesh
// has none: every mesh then has the same vertex layout, so the driver builds its vertex fetch once
// rather than once per combination (a software driver compiles each one).
template <class T>
void Attribute(GLuint buffer, unsigned location, const std::vector<T>& data, std::size_t vertexCount,
               T fallback, std::vector<T>& scratch) {
    const std::vector<T>* source = &data;
    // Any other size counts as missing, not just an empty list: 3 normals for 4 vertices are
    // replaced by 4 defaults.
    if (data.size() != vertexCount) {
        scratch.assign(vertexCount, fallback);
        source = &scratch;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(source->size() * sizeof(T)), source->data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(location);
    // The attribute keeps the buffer bound at this call, so the bind above must come first. The
    // component count follows from the type: a vec3 gives 3.
    glVertexAttribPointer(location, static_cast<GLint>(sizeof(T) / sizeof(float)), GL_FLOAT, GL_FALSE, 0,
                          nullptr);
}

} // namespace

GlMesh::~GlMesh() {
    if (_vao != 0) {
        glDeleteBuffers(5, _buffers);
        glDeleteVertexArrays(1, &_vao);
    }
}

void GlMesh::Upload(const Mesh& mesh) {
    if (_vao == 0) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(5, _buffers);
        glBindVertexArray(_vao);
        // The vertex array remembers these settings, so once is enough. A divisor of 1 advances
        // the columns per instance instead of per vertex.
        for (unsigned i = 0; i < GlVertexLayout::kInstanceColumns; ++i) {
            glEnableVertexAttribArray(GlVertexLayout::kInstanceModel + i);
            glVertexAttribDivisor(GlVertexLayout::kInstanceModel + i, 1);
        }
    }
    glBindVertexArray(_vao);
    const std::size_t count = mesh.positions.size();
    std::vector<glm::vec3> vec3Scratch;
    std::vector<glm::vec2> uvScratch;
    std::vector<glm::vec4> colorScratch;
    Attribute(_buffers[kPositions], GlVertexLayout::kPosition, mesh.positions, count, glm::vec3(0.f),
              vec3Scratch);
    Attribute(_buffers[kNormals], GlVertexLayout::kNormal, mesh.normals, count, glm::vec3(0.f, 1.f, 0.f),
              vec3Scratch);
    Attribute(_buffers[kUvs], GlVertexLayout::kUv, mesh.uvs, count, glm::vec2(0.f), uvScratch);
    Attribute(_buffers[kColors], GlVertexLayout::kColor, mesh.colors, count, glm::vec4(1.f), colorScratch);
    // The index buffer binding is part of the vertex array, so it is made while that is bound and
    // stays in place after the unbind.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[kIndices]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // An index past the vertices would read outside the buffers on some drivers: draw nothing then.
    bool indicesValid = mesh.indices.size() % 3 == 0;
    for (std::uint32_t index : mesh.indices) {
        indicesValid = indicesValid && index < count;
    }
    if (!indicesValid) {
        Log::Error("[Render] mesh '" + mesh.name + "' has a broken index list for its " +
                   std::to_string(count) + " vertices; it is not drawn");
    }
    // A count of 0 makes DrawInstanced return early. The version is stored even then, so a caller
    // comparing versions does not retry until the mesh changes.
    _indexCount = indicesValid ? static_cast<int>(mesh.indices.size()) : 0;
    _version = mesh.version;
}

void GlMesh::DrawInstanced(unsigned int instanceBuffer, std::size_t byteOffset, int instanceCount) const {
    if (_vao == 0 || _indexCount == 0 || instanceCount <= 0) {
        return;
    }
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei kStride = sizeof(MeshInstance);
    for (unsigned i = 0; i < GlVertexLayout::kInstanceColumns; ++i) {
        // The batch's start goes into the attribute offsets, as this draw call takes no base
        // instance: with byteOffset 224, column 2 is read from byte 256.
        const std::size_t offset = byteOffset + i * sizeof(glm::vec4);
        glVertexAttribPointer(GlVertexLayout::kInstanceModel + i, 4, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offset));
    }
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
    glBindVertexArray(0);
}

} // namespace stopgo::platform
