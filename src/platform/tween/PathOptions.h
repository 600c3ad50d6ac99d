#pragma once

#include <glm/vec3.hpp>

namespace stopgo::platform {

// How a path tween moves a Transform along its points.
struct PathOptions {
    bool local = false;          // the points are local positions (relative to the parent), else world
    bool orientToPath = false;   // turn the forward axis along the direction of travel
    glm::vec3 up{0.f, 1.f, 0.f}; // roll hint while orienting, in world space
    int resolution = 10;         // samples per segment of the arc-length table (constant speed)
};

} // namespace stopgo::platform
