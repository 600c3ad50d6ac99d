#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

// Small helpers shared by the camera rig.
namespace stopgo::platform::CameraMath {

// The fraction of the remaining distance to cover in dt when damping over dampTime: after dampTime
// seconds 99% of a step has been covered, whatever the frame rate (exponential decay). Zero or
// negative damping snaps.
inline float DampFactor(float dampTime, float dt) {
    if (!(dampTime > 0.f)) {
        return 1.f;
    }
    if (!(dt > 0.f)) {
        return 0.f;
    }
    constexpr float kLn100 = 4.60517019f; // residual of 1% after dampTime
    return 1.f - std::exp(-kLn100 * dt / dampTime);
}

// A rotation whose forward (+Z) points along direction, rolled so its up is nearest worldUp (the
// engine's left-handed convention, as Transform::LookAt). A zero direction gives no rotation.
inline glm::quat LookRotation(glm::vec3 direction, glm::vec3 worldUp = {0.f, 1.f, 0.f}) {
    if (glm::dot(direction, direction) < 1e-12f) {
        return {1.f, 0.f, 0.f, 0.f};
    }
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 right = glm::cross(worldUp, forward);
    if (glm::dot(right, right) < 1e-12f) {
        right = glm::cross(glm::vec3(0.f, 0.f, 1.f), forward);
        if (glm::dot(right, right) < 1e-12f) {
            right = glm::vec3(1.f, 0.f, 0.f);
        }
    }
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, forward)));
}

// Smooth start and stop over 0..1 (cubic smoothstep).
inline float EaseInOut(float t) {
    t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    return t * t * (3.f - 2.f * t);
}

} // namespace stopgo::platform::CameraMath
