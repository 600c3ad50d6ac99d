/*
 * Builds spheres, capsules and boxes in world space together with the axis-aligned bounds that
 * enclose them, and shifts a finished shape without building it again.
 */
#include "platform/physics/Shape.h"

namespace stopgo::platform::physics {

Shape Shape::Sphere(glm::vec3 center, float radius) {
    return Capsule(center, center, radius);
}

Shape Shape::Capsule(glm::vec3 a, glm::vec3 b, float radius) {
    Shape s;
    s.type = a == b ? ShapeType::Sphere : ShapeType::Capsule;
    s.p0 = a;
    s.p1 = b;
    s.radius = radius;
    s.bounds = {glm::min(a, b) - glm::vec3(radius), glm::max(a, b) + glm::vec3(radius)};
    return s;
}

Shape Shape::Box(glm::vec3 center, const glm::mat3& axes, glm::vec3 halfExtents) {
    Shape s;
    s.type = ShapeType::Box;
    s.p0 = s.p1 = center;
    s.axes = axes;
    s.half = halfExtents;
    // Absolute axes add up what each half extent contributes along a world axis: a unit cube
    // turned 45 degrees about Y reaches 0.354 + 0.354 = 0.707 along X.
    const glm::mat3 absAxes(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    const glm::vec3 extent = absAxes * halfExtents;
    s.bounds = {center - extent, center + extent};
    return s;
}

void Shape::Translate(glm::vec3 delta) {
    p0 += delta;
    p1 += delta;
    bounds.min += delta;
    bounds.max += delta;
}

} // namespace stopgo::platform::physics
