/*
 * Converts points between world space and screen pixels for one camera, builds its matrices, and
 * picks the main camera from the enabled ones. A world point becomes a fraction of the camera's
 * rect and then a pixel, and the way back reverses both steps, with z carrying the distance along
 * the forward axis throughout. The pixel rect and aspect are derived from one shared screen size
 * on each call, so a resize takes effect at once. Main sees a camera only between OnEnable and
 * OnDisable, which add it to and remove it from RenderRegistry.
 */
#include "platform/render/Camera.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <cmath>
#include <string>

namespace stopgo::platform {

namespace {
// The desktop window's portrait size until the backend reports the real one.
constexpr glm::ivec2 kDefaultScreen{540, 960};

// The size and its reset hook are both built on the first call; the hook's action writes the
// default size back through this same function.
glm::ivec2& Screen() {
    static glm::ivec2 size = kDefaultScreen;
    static StaticResetHook hook{[] { Screen() = kDefaultScreen; }};
    return size;
}
} // namespace

Camera* Camera::Main() {
    Camera* best = nullptr;
    bool bestTagged = false;
    for (Camera* c : RenderRegistry::Cameras()) {
        const bool tagged = c->GetGameObject().Tag() == "MainCamera";
        // A tag outranks any depth: an untagged camera at depth 5 loses to a tagged one at depth
        // 0. Between equals only a strictly greater depth replaces the pick, so the earlier one in
        // the registry keeps a tie.
        if (!best || (tagged && !bestTagged) || (tagged == bestTagged && c->_depth > best->_depth)) {
            best = c;
            bestTagged = tagged;
        }
    }
    return best;
}

void Camera::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("[Camera] screen size must be positive, got " + std::to_string(width) + "x" +
                   std::to_string(height));
        return;
    }
    Screen() = {width, height};
}

glm::ivec2 Camera::ScreenSize() {
    return Screen();
}

void Camera::SetFieldOfView(float degrees) {
    // The range test is negated as a whole so that NaN, which fails both comparisons, is rejected
    // too.
    if (!(degrees > 0.f && degrees < 180.f)) {
        Log::Error("[Camera] field of view out of (0, 180): " + std::to_string(degrees) + " on " + Name());
        return;
    }
    _fieldOfView = degrees;
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    if (!(nearClip > 0.f && farClip > nearClip)) {
        Log::Error("[Camera] clip planes need 0 < near < far on " + Name());
        return;
    }
    _near = nearClip;
    _far = farClip;
}

void Camera::SetOrthographicSize(float halfHeight) {
    if (!(halfHeight > 0.f)) {
        Log::Error("[Camera] orthographic size must be positive on " + Name());
        return;
    }
    _orthographicSize = halfHeight;
}

void Camera::SetSkyGradient(glm::vec4 top, glm::vec4 bottom) {
    _skyTop = top;
    _skyBottom = bottom;
}

bool Camera::SeesLayer(int layer) const {
    // The range is tested before the shift because shifting a 32-bit value by a negative count or
    // by 32 or more is undefined.
    return layer >= 0 && layer < 32 && (_cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

glm::vec4 Camera::PixelRect() const {
    const glm::vec2 screen(Screen());
    return {_viewport.x * screen.x, _viewport.y * screen.y, _viewport.width * screen.x,
            _viewport.height * screen.y};
}

float Camera::Aspect() const {
    const glm::vec4 r = PixelRect();
    // An empty rect reads as square, which keeps a division by zero out of the projection.
    return r.w > 0.f && r.z > 0.f ? r.z / r.w : 1.f;
}

glm::mat4 Camera::ViewMatrix() const {
    // Rotation and position only: a scaled camera object does not stretch the view.
    const Transform& t = GetTransform();
    // The conjugate of a unit quaternion is its inverse, so this turns world directions into
    // camera directions.
    const glm::mat3 r = glm::mat3_cast(glm::conjugate(t.Rotation()));
    glm::mat4 view(r);
    // The view is r * (p - position), so its translation is the rotated position negated: an
    // unrotated camera at z = -10 sees the world origin at z = 10.
    view[3] = glm::vec4(-(r * t.Position()), 1.f);
    return view;
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (_orthographic) {
        const float h = _orthographicSize;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, _near, _far);
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _near, _far);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 eye(ViewMatrix() * glm::vec4(world, 1.f));
    // Half the view height at the point's own depth. With a 60 degree field of view and z = 10 it
    // is about 5.77, so a point 5.77 above the axis lands at y = 1. Behind a perspective camera it
    // turns negative and mirrors x and y, so callers need the sign of z.
    const float halfH =
        _orthographic ? _orthographicSize : std::tan(glm::radians(_fieldOfView) * 0.5f) * eye.z;
    const float halfW = halfH * Aspect();
    if (halfH == 0.f) {
        return {0.5f, 0.5f, eye.z}; // on the camera plane: no meaningful projection
    }
    return {0.5f + 0.5f * eye.x / halfW, 0.5f + 0.5f * eye.y / halfH, eye.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 v) const {
    const float halfH = _orthographic ? _orthographicSize : std::tan(glm::radians(_fieldOfView) * 0.5f) * v.z;
    const float halfW = halfH * Aspect();
    // Undoes WorldToViewportPoint by mapping 0..1 to -1..1 and scaling by the half sizes. With
    // orthographic size 5 on a 540x960 rect, x = 1 gives 5 * 0.5625 = 2.8125 units to the right.
    const glm::vec3 eye((v.x * 2.f - 1.f) * halfW, (v.y * 2.f - 1.f) * halfH, v.z);
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * eye;
}

glm::vec3 Camera::ViewportToScreen(glm::vec3 v) const {
    const glm::vec4 r = PixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

glm::vec3 Camera::ScreenToViewport(glm::vec3 s) const {
    const glm::vec4 r = PixelRect();
    return {r.z > 0.f ? (s.x - r.x) / r.z : 0.f, r.w > 0.f ? (s.y - r.y) / r.w : 0.f, s.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreen(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewport(screen));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 origin = ScreenToWorldPoint({screen, _near});
    if (_orthographic) {
        return {origin, GetTransform().Forward()};
    }
    // Perspective rays fan out from the camera position through the near plane point.
    // SetClipPlanes keeps near above 0, so the two points differ and the vector can be normalised.
    return {origin, glm::normalize(origin - GetTransform().Position())};
}

void Camera::OnEnable() {
    RenderRegistry::Add(*this);
}
void Camera::OnDisable() {
    RenderRegistry::Remove(*this);
}

} // namespace stopgo::platform
