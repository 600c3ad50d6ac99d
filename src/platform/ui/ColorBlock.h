#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {

// The colours a selectable multiplies its target graphic by in each state, and how long it takes
// to change (unscaled seconds).
struct ColorBlock {
    glm::vec4 normal{1.f};
    glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
};

} // namespace stopgo::platform
