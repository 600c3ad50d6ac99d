#pragma once

#include "platform/render/Bounds.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>

namespace stopgo::platform {

class Camera;

// One camera's view of the scene for a frame: its matrices (Camera.h explains how they reach
// OpenGL), its axes for camera-facing geometry and the frustum to cull with.
struct SceneView {
    glm::mat4 view{1.f};
    glm::mat4 projection{1.f};
    glm::mat4 viewProjection{1.f};
    glm::vec3 position{0.f};
    glm::vec3 forward{0.f, 0.f, 1.f};
    glm::vec3 right{1.f, 0.f, 0.f};
    glm::vec3 up{0.f, 1.f, 0.f};
    bool orthographic = false;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float viewportHeight = 960.f;       // pixels
    float cullDistance = 0.f;           // > 0: what lies wholly farther from the camera is not seen
    std::array<glm::vec4, 6> frustum{}; // planes (normal inwards, distance), from viewProjection

    static SceneView FromCamera(const Camera& camera);
    // The same from plain matrices (tests, views without a Camera component).
    static SceneView FromMatrices(const glm::mat4& view, const glm::mat4& projection,
                                  bool orthographic = false);

    // Distance in front of the camera along its forward axis: the back-to-front sort key.
    float DepthOf(glm::vec3 world) const { return glm::dot(world - position, forward); }
    // Screen pixels one world unit covers at that depth (text bakes its glyphs at this size).
    float PixelsPerUnitAt(float depth) const {
        const float atUnitDepth = projection[1][1] * viewportHeight * 0.5f;
        return orthographic ? atUnitDepth : atUnitDepth / (depth > 0.01f ? depth : 0.01f);
    }
    // False only when the box is wholly outside one of the frustum planes (or beyond cullDistance).
    bool Sees(const Bounds& bounds) const;
    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
    }
};

} // namespace stopgo::platform
