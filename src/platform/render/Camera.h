#pragma once

#include "platform/render/CameraClearMode.h"
#include "platform/render/Ray.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace stopgo::platform {

// The part of the screen a camera draws into, as fractions of the screen (origin bottom-left).
struct ViewportRect {
    float x = 0.f;
    float y = 0.f;
    float width = 1.f;
    float height = 1.f;
};

// A real camera: looks along its Transform's forward (+Z) with +Y up, in the engine's left-handed
// space. Screen points are in pixels from the bottom-left of the screen; their z is the distance in
// front of the camera along its forward axis.
//
// Matrices for the backend: ViewMatrix() maps world space to the camera's left-handed space (the
// camera at the origin looking along +Z). ProjectionMatrix() maps that to OpenGL clip space
// (x right, y up, depth -1 at near to +1 at far): it is the usual right-handed OpenGL projection
// with the Z flip folded in (P_lh = P_rh * diag(1, 1, -1, 1)), so a backend uploads
// Projection * View unchanged, keeps glDepthFunc(GL_LESS), and culls with glFrontFace(GL_CW), since
// engine meshes are clockwise seen from outside. A backend that wants OpenGL's right-handed eye space
// (for lighting) uses diag(1, 1, -1, 1) * View with the right-handed projection instead.
class Camera final : public Component {
public:
    // The camera the game means by "the camera": among enabled cameras, those tagged "MainCamera"
    // win; then the highest depth; ties go to the one enabled first. Null when none is enabled.
    static Camera* Main();

    // Pixel size of the screen all cameras draw to; the backend or device layer sets it.
    static void SetScreenSize(int width, int height);
    static glm::ivec2 ScreenSize();

    float FieldOfView() const { return _fieldOfView; } // vertical, degrees
    void SetFieldOfView(float degrees);
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip); // bad planes log an error and keep the old ones

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float OrthographicSize() const { return _orthographicSize; } // half the view height, world units
    void SetOrthographicSize(float halfHeight);

    CameraClearMode ClearMode() const { return _clearMode; }
    void SetClearMode(CameraClearMode mode) { _clearMode = mode; }
    glm::vec4 BackgroundColor() const { return _background; }
    void SetBackgroundColor(glm::vec4 color) { _background = color; }
    glm::vec4 SkyTopColor() const { return _skyTop; }
    glm::vec4 SkyBottomColor() const { return _skyBottom; }
    void SetSkyGradient(glm::vec4 top, glm::vec4 bottom);

    // Cameras draw in increasing depth order; the highest depth is on top.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool SeesLayer(int layer) const;

    ViewportRect Viewport() const { return _viewport; }
    void SetViewport(ViewportRect rect) { _viewport = rect; }
    // (x, y, width, height) in pixels.
    glm::vec4 PixelRect() const;
    float Aspect() const; // width / height of the pixel rect

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // (x, y) in pixels, z the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    // The ray from the near plane through a pixel, direction unit length.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    // Viewport points: (0, 0) bottom-left to (1, 1) top-right of this camera's rect; z as above.
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 ViewportToScreen(glm::vec3 v) const;
    glm::vec3 ScreenToViewport(glm::vec3 s) const;

    float _fieldOfView = 60.f;
    float _near = 0.3f;
    float _far = 1000.f;
    bool _orthographic = false;
    float _orthographicSize = 5.f;
    CameraClearMode _clearMode = CameraClearMode::SolidColor;
    glm::vec4 _background{0.19f, 0.3f, 0.47f, 1.f};
    glm::vec4 _skyTop{0.45f, 0.65f, 0.95f, 1.f};
    glm::vec4 _skyBottom{0.85f, 0.9f, 0.95f, 1.f};
    float _depth = 0.f;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    ViewportRect _viewport;
};

} // namespace stopgo::platform
