#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {

// A key of a track: a value at a normalized time (0..1) of its state.
struct TrackKey {
    float time = 0.f;
    glm::vec3 value{0.f};
};

} // namespace stopgo::platform
