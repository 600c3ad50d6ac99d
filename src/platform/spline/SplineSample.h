#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace stopgo::platform {

// What a spline gives at one place along it. forward, up and right are unit vectors forming a
// left-handed frame (right = up x forward), so Rotation() turns +Z onto forward and +Y onto up.
struct SplineSample {
    glm::vec3 position{0.f};
    glm::vec3 forward{0.f, 0.f, 1.f};
    glm::vec3 up{0.f, 1.f, 0.f};
    glm::vec3 right{1.f, 0.f, 0.f};
    glm::vec4 color{1.f};
    float size = 1.f;
    float percent = 0.f;  // curve parameter in [0, 1]
    float distance = 0.f; // world units from the spline's start

    glm::quat Rotation() const { return glm::quat_cast(glm::mat3(right, up, forward)); }
};

} // namespace stopgo::platform
