/*
 * Keeps an editable spline in local space and a world-space copy derived from it. Edits reach the
 * local spline, converted first if they are given in world space. GetSpline refreshes the copy
 * when the local version or the transform's matrix differs from the last sync, and world reads go
 * through it.
 */
#include "platform/spline/SplineComputer.h"

#include "platform/scene/Transform.h"

namespace stopgo::platform {

namespace {
SplinePoint Transformed(const SplinePoint& p, const glm::mat4& m, const glm::quat& rotation) {
    SplinePoint out = p;
    // The 3x3 part leaves out translation, because handles are offsets from their point, but keeps
    // scale. The normal is only rotated, so scale neither tilts nor stretches it.
    const glm::mat3 linear(m);
    out.position = glm::vec3(m * glm::vec4(p.position, 1.f));
    out.handleIn = linear * p.handleIn;
    out.handleOut = linear * p.handleOut;
    out.normal = rotation * p.normal;
    return out;
}
} // namespace

void SplineComputer::Awake() {
    _local.SetName(Name());
    _world.SetName(Name());
}

// The reference is to the same object on each call, so its contents change when a later call finds
// a move or an edit.
const Spline& SplineComputer::GetSpline() const {
    const glm::mat4 m = GetTransform().LocalToWorldMatrix();
    if (_syncedVersion == _local.Version() && m == _syncedMatrix) {
        return _world;
    }
    const glm::quat rotation = GetTransform().Rotation();
    _scratch.clear();
    for (const auto& p : _local.Points()) {
        _scratch.push_back(Transformed(p, m, rotation));
    }
    _world.SetType(_local.Type());
    _world.SetClosed(_local.IsClosed());
    _world.SetSamplesPerSegment(_local.SamplesPerSegment());
    _world.SetPoints(_scratch);
    _syncedVersion = _local.Version();
    _syncedMatrix = m;
    return _world;
}

void SplineComputer::Refresh() const {
    // Any query builds the tables; a length is the cheapest one that does.
    GetSpline().CalculateLength();
}

SplinePoint SplineComputer::GetPoint(std::size_t index, Space space) const {
    return space == Space::World ? GetSpline().Point(index) : _local.Point(index);
}

SplinePoint SplineComputer::ToLocal(const SplinePoint& world) const {
    const glm::mat4 inverse = GetTransform().WorldToLocalMatrix();
    return Transformed(world, inverse, glm::inverse(GetTransform().Rotation()));
}

void SplineComputer::SetPoint(std::size_t index, const SplinePoint& point, Space space) {
    _local.SetPoint(index, space == Space::World ? ToLocal(point) : point);
}

void SplineComputer::AddPoint(const SplinePoint& point, Space space) {
    _local.AddPoint(space == Space::World ? ToLocal(point) : point);
}

void SplineComputer::SetPoints(const std::vector<SplinePoint>& points, Space space) {
    if (space == Space::Local) {
        _local.SetPoints(points);
        return;
    }
    std::vector<SplinePoint> local;
    local.reserve(points.size());
    for (const auto& p : points) {
        local.push_back(ToLocal(p));
    }
    // Set in one call, so the local version changes once and not for each point.
    _local.SetPoints(local);
}

} // namespace stopgo::platform
