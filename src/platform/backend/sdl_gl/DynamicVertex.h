#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {

// A vertex of geometry rebuilt every frame (particles, trails, lines, text), in world space.
struct DynamicVertex {
    glm::vec3 position{0.f};
    glm::vec2 uv{0.f};
    glm::vec4 color{1.f};
};

// How the dynamic shader colours a run of vertices.
enum class DynamicShading {
    Plain,    // vertex colour, times the material's texture when it has one
    SoftDisc, // vertex colour in a soft round spot (particles without a texture)
    Glyph,    // vertex colour times a font page's coverage
};

} // namespace stopgo::platform
