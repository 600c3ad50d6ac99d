#include "platform/backend/sdl_gl/GlMesh.h"

#include <epoxy/gl.h>

namespace stopgo::platform {

namespace {
template <class T> void Fill(GLuint buffer, GLenum target, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}
} // namespace

GlMesh::~GlMesh() {
    if (_vao != 0) {
        GLuint buffers[] = {_positions, _normals, _indices};
        glDeleteBuffers(3, buffers);
        glDeleteVertexArrays(1, &_vao);
    }
}

void GlMesh::Upload(const Mesh& mesh) {
    if (_vao == 0) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_positions);
        glGenBuffers(1, &_normals);
        glGenBuffers(1, &_indices);
    }
    glBindVertexArray(_vao);
    Fill(_positions, GL_ARRAY_BUFFER, mesh.positions);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    if (mesh.normals.size() == mesh.positions.size()) {
        Fill(_normals, GL_ARRAY_BUFFER, mesh.normals);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    } else {
        glDisableVertexAttribArray(1);
        glVertexAttrib3f(1, 0.f, 1.f, 0.f);
    }
    Fill(_indices, GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    _indexCount = static_cast<int>(mesh.indices.size());
    _version = mesh.version;
}

void GlMesh::Draw() const {
    if (_vao == 0 || _indexCount == 0) {
        return;
    }
    glBindVertexArray(_vao);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

} // namespace stopgo::platform
