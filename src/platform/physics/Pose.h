#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace stopgo::platform {
class Transform;
}

namespace stopgo::platform::physics {

// A transform's world placement: position, rotation and lossy scale (the product of the scales up the
// hierarchy, as the engine's lossy scale).
struct Pose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};

    glm::vec3 TransformPoint(glm::vec3 local) const { return position + rotation * (scale * local); }
};

// Composes the local poses up the hierarchy without building matrices: the physics step reads every
// collider's pose each step, so this is kept cheap.
Pose WorldPose(const Transform& transform);

} // namespace stopgo::platform::physics
