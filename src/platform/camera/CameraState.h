#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace stopgo::platform {

// A camera pose and lens: what a virtual camera wants and what the brain writes to the real camera.
struct CameraState {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    float fieldOfView = 60.f; // vertical, degrees

    // Position and lens blended linearly, rotation along the shortest arc.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
                a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
    }
};

} // namespace stopgo::platform
