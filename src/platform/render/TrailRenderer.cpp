/*
 * Records where a moving object has been and lets the points expire. Simulate ages and drops old
 * points before it adds a new one, so a new point starts at age 0 and the list stays sorted oldest
 * first.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/render/RenderRegistry.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace stopgo::platform {

void TrailRenderer::Clear() {
    _points.clear();
    // Without this the next point would wait until the object had moved far enough from the erased
    // trail's last point.
    _hasLastRecorded = false;
}

void TrailRenderer::Simulate(float dt) {
    if (dt > 0.f) {
        for (auto& p : _points) {
            p.age += dt;
        }
        // Oldest first, so the expired points are a prefix; erase keeps the capacity.
        const auto alive = std::find_if(_points.begin(), _points.end(),
                                        [&](const TrailPoint& p) { return p.age < _lifetime; });
        _points.erase(_points.begin(), alive);
    }
    // Existing points have already aged above, so a trail that stops emitting still fades out.
    if (!_emitting) {
        return;
    }
    const glm::vec3 here = GetTransform().Position();
    const glm::vec3 d = here - _lastRecorded;
    // Squared lengths are compared, which saves a square root: a minimum of 0.1 needs at least
    // 0.01 here.
    const float moved = glm::dot(d, d);
    // Never a duplicate of the last point, even with a zero minimum distance.
    if (!_hasLastRecorded || (moved > 0.f && moved >= _minVertexDistance * _minVertexDistance)) {
        _points.push_back({here, 0.f});
        _lastRecorded = here;
        _hasLastRecorded = true;
    }
}

Bounds TrailRenderer::WorldBounds() const {
    // Starting at the object covers the ribbon's head and gives a valid box when there are no
    // points.
    glm::vec3 lo = GetTransform().Position();
    glm::vec3 hi = lo;
    for (const auto& p : _points) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    return Bounds::FromMinMax(lo, hi);
}

Bounds TrailRenderer::LocalBounds() const {
    // The points are in world space, so the local box is derived from the world one.
    return WorldBounds().Transformed(GetTransform().WorldToLocalMatrix());
}

void TrailRenderer::OnEnable() {
    RenderRegistry::Add(*this);
}
void TrailRenderer::OnDisable() {
    RenderRegistry::Remove(*this);
}

} // namespace stopgo::platform
