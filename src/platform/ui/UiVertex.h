#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

namespace stopgo::platform {

// One vertex of UI geometry: screen pixels (origin bottom-left, y up, as GL window coordinates),
// texture coordinates (0, 0 = first texel row of the bitmap) and straight-alpha colour.
struct UiVertex {
    glm::vec2 position{0.f};
    glm::vec2 uv{0.f};
    glm::u8vec4 color{255};
};

} // namespace stopgo::platform
