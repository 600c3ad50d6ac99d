/*
 * Derives a camera's axes, position and culling planes from its matrices, then tests boxes against
 * them. FromCamera goes through FromMatrices, so both routes share one derivation.
 */
#include "platform/backend/sdl_gl/SceneView.h"

#include "platform/render/Camera.h"

namespace stopgo::platform {

// cullDistance keeps its default of 0, so Sees tests only the planes until a caller sets it.
SceneView SceneView::FromCamera(const Camera& camera) {
    SceneView view = FromMatrices(camera.ViewMatrix(), camera.ProjectionMatrix(), camera.Orthographic());
    view.cullingMask = camera.CullingMask();
    view.viewportHeight = camera.PixelRect().w;
    return view;
}

SceneView SceneView::FromMatrices(const glm::mat4& viewMatrix, const glm::mat4& projection,
                                  bool orthographic) {
    SceneView v;
    v.view = viewMatrix;
    v.projection = projection;
    v.viewProjection = projection * viewMatrix;
    v.orthographic = orthographic;
    // The view's rows are the camera axes in world space (it is a rotation and a translation).
    const glm::mat4 toWorld = glm::inverse(viewMatrix);
    v.position = glm::vec3(toWorld[3]);
    v.right = glm::normalize(glm::vec3(toWorld[0]));
    v.up = glm::normalize(glm::vec3(toWorld[1]));
    v.forward = glm::normalize(glm::vec3(toWorld[2]));
    // Gribb-Hartmann: each clip plane is the fourth row plus or minus another row.
    const glm::mat4 m = glm::transpose(v.viewProjection);
    const glm::vec4 rows[4] = {m[0], m[1], m[2], m[3]};
    for (int i = 0; i < 3; ++i) {
        // Clip space keeps x between -w and w, so w + x >= 0 is the left plane and w - x >= 0 the
        // right one.
        v.frustum[static_cast<std::size_t>(2 * i)] = rows[3] + rows[i];
        v.frustum[static_cast<std::size_t>(2 * i + 1)] = rows[3] - rows[i];
    }
    for (glm::vec4& plane : v.frustum) {
        const float length = glm::length(glm::vec3(plane));
        // A plane without a direction becomes one that rejects nothing.
        plane = length > 0.f ? plane / length : glm::vec4(0.f, 0.f, 0.f, 1.f);
    }
    return v;
}

bool SceneView::Sees(const Bounds& bounds) const {
    if (cullDistance > 0.f) {
        // This is the camera itself when it is inside the box, giving distance 0.
        const glm::vec3 nearest = glm::clamp(position, bounds.Min(), bounds.Max());
        if (glm::distance(nearest, position) > cullDistance) {
            return false;
        }
    }
    for (const glm::vec4& plane : frustum) {
        const glm::vec3 n(plane);
        // The box's half-size along the normal: extents (1, 2, 3) against a vertical normal reach
        // 2, so a centre 1.5 outside still counts as seen.
        const float reach = glm::dot(glm::abs(n), bounds.extents);
        if (glm::dot(n, bounds.center) + plane.w + reach < 0.f) {
            return false;
        }
    }
    return true;
}

} // namespace stopgo::platform
