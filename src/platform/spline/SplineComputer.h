#pragma once

#include "platform/scene/Component.h"
#include "platform/spline/Spline.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace stopgo::platform {

// A spline in the scene: its control points live in the local space of this object's Transform, and
// GetSpline() is the same spline in world space, rebuilt when the points or the Transform changed.
// Followers and road meshes read the world spline, so moving the object moves the road.
class SplineComputer final : public Component {
public:
    enum class Space { World, Local };

    // The spline in world space. The reference stays valid for the component's lifetime; its
    // contents follow every edit and transform change (check Version() to notice).
    const Spline& GetSpline() const;
    // The spline in local space, to edit directly (type, closed, sampling, points).
    Spline& LocalSpline() { return _local; }
    const Spline& LocalSpline() const { return _local; }

    std::size_t PointCount() const { return _local.PointCount(); }
    // Handles and normals convert with the Transform's rotation and scale; size and colour as they are.
    SplinePoint GetPoint(std::size_t index, Space space = Space::World) const;
    void SetPoint(std::size_t index, const SplinePoint& point, Space space = Space::World);
    void AddPoint(const SplinePoint& point, Space space = Space::World);
    void SetPoints(const std::vector<SplinePoint>& points, Space space = Space::World);
    void Clear() { _local.Clear(); }

    // Brings the world spline and its tables up to date now (after a batch of edits), so the
    // first query of a frame does not pay for the rebuild.
    void Refresh() const;

protected:
    void Awake() override;

private:
    SplinePoint ToLocal(const SplinePoint& world) const;

    Spline _local;
    mutable Spline _world;
    mutable std::vector<SplinePoint> _scratch;
    mutable std::uint64_t _syncedVersion = ~std::uint64_t{0};
    mutable glm::mat4 _syncedMatrix{0.f};
};

} // namespace stopgo::platform
