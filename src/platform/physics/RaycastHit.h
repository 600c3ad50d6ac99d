#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {

class Collider;

// What a ray hit. Transient: the collider pointer is valid for the frame of the query; hold a
// Ref<Collider> to keep it longer.
struct RaycastHit {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;
    Collider* collider = nullptr;
};

} // namespace stopgo::platform
