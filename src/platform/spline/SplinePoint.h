#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {

// One control point of a spline. Plain data: the spline reads the geometry, the road mesh reads size
// and colour, and `type` is a tag the game gives the point (its own enum); the spline never reads it.
struct SplinePoint {
    // Share of the distance to each neighbour that automatic handles reach out (authoring default).
    static constexpr float kDefaultAutoHandleDistance = 0.39f;

    glm::vec3 position{0.f};
    glm::vec3 handleIn{0.f};         // Bezier: incoming handle, relative to position
    glm::vec3 handleOut{0.f};        // Bezier: outgoing handle, relative to position
    glm::vec3 normal{0.f, 1.f, 0.f}; // the up of the spline's frame here; a zero normal means world up
    float size = 1.f;                // width scale of the extruded mesh
    glm::vec4 color{1.f};
    int type = 0;
    bool autoHandles = false; // Bezier: handles computed from the neighbours, the stored ones ignored
    float autoHandleDistance = kDefaultAutoHandleDistance;
};

} // namespace stopgo::platform
