#pragma once

#include "platform/physics/Aabb.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace stopgo::platform::physics {

enum class ShapeType : std::uint8_t { Sphere, Capsule, Box };

// A collider's shape in world space. Spheres and capsules are "rounded segments": every point within
// radius of the segment p0-p1 (a sphere has p0 == p1). A box is centred at p0 with unit axes (columns)
// and half extents.
struct Shape {
    ShapeType type = ShapeType::Sphere;
    glm::vec3 p0{0.f};
    glm::vec3 p1{0.f};
    float radius = 0.f;
    glm::mat3 axes{1.f};
    glm::vec3 half{0.f};
    Aabb bounds;

    static Shape Sphere(glm::vec3 center, float radius);
    static Shape Capsule(glm::vec3 a, glm::vec3 b, float radius);
    static Shape Box(glm::vec3 center, const glm::mat3& axes, glm::vec3 halfExtents);

    bool IsRounded() const { return type != ShapeType::Box; }
    void Translate(glm::vec3 delta);
};

} // namespace stopgo::platform::physics
