/*
 * Stores a line's points and reports them and their bounds in world or local space. Points are
 * kept exactly as given and _worldSpace only says how to read them, so flipping it moves the line
 * instead of converting the points. Bounds are recomputed from the points on each call and
 * transformed only when the space asked for differs from the stored one.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/Transform.h"

#include <string>

namespace stopgo::platform {

namespace {
// Starts from the first point so that the origin is not pulled into the box; no points give a
// point box at the origin.
Bounds PointsBounds(std::span<const glm::vec3> points) {
    if (points.empty()) {
        return {};
    }
    glm::vec3 lo = points.front();
    glm::vec3 hi = lo;
    for (const glm::vec3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Bounds::FromMinMax(lo, hi);
}
} // namespace

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Error("[LineRenderer] negative point count " + std::to_string(count) + " on " + Name());
        // A negative count empties the line; cast to size_t unchanged, it would become a huge
        // size.
        count = 0;
    }
    _positions.resize(static_cast<std::size_t>(count), glm::vec3(0.f));
}

bool LineRenderer::CheckIndex(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("[LineRenderer] point " + std::to_string(index) + " out of " +
                   std::to_string(PositionCount()) + " on " + Name());
        return false;
    }
    return true;
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (CheckIndex(index)) {
        _positions[static_cast<std::size_t>(index)] = position;
    }
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return CheckIndex(index) ? _positions[static_cast<std::size_t>(index)] : glm::vec3(0.f);
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    // assign keeps the capacity, so a line refilled every frame stops allocating once it has grown.
    _positions.assign(positions.begin(), positions.end());
}

glm::vec3 LineRenderer::WorldPosition(int index) const {
    const glm::vec3 p = GetPosition(index);
    // In local space a bad index reads the local origin, so the result is the Transform's own
    // position.
    return _worldSpace ? p : GetTransform().TransformPoint(p);
}

Bounds LineRenderer::LocalBounds() const {
    const Bounds b = PointsBounds(_positions);
    // This boxes a transformed box, so under rotation it can be larger than the points need: half
    // sizes (1, 1, 0) turned 45 degrees about z become about (1.41, 1.41, 0).
    return _worldSpace ? b.Transformed(GetTransform().WorldToLocalMatrix()) : b;
}

Bounds LineRenderer::WorldBounds() const {
    const Bounds b = PointsBounds(_positions);
    return _worldSpace ? b : b.Transformed(GetTransform().LocalToWorldMatrix());
}

void LineRenderer::OnEnable() {
    RenderRegistry::Add(*this);
}
void LineRenderer::OnDisable() {
    RenderRegistry::Remove(*this);
}

} // namespace stopgo::platform
