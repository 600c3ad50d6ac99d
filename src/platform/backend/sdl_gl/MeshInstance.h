#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {

// What one drawn copy of a mesh needs besides the mesh: uploaded as per-instance vertex attributes,
// so every renderer sharing a mesh and a material is one draw call.
struct MeshInstance {
    glm::mat4 model{1.f};
    glm::vec4 color{1.f};    // the material colour or the renderer's override; alpha for blending
    glm::vec4 emission{0.f}; // added after lighting
    glm::vec4 surface{0.f};  // x glossiness 0..1, y rim light 0..1
};

static_assert(sizeof(MeshInstance) == 28 * sizeof(float), "instance attributes are packed vec4 columns");

} // namespace stopgo::platform
