#pragma once

#include "platform/render/StrokedRenderer.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace stopgo::platform {

// A polyline through set points, as a flat ribbon of the stroke's width facing the camera.
class LineRenderer final : public StrokedRenderer {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // Grows with copies of the origin or shrinks from the end; a negative count logs an error.
    void SetPositionCount(int count);
    // An index out of range logs an error and is ignored (GetPosition reads the origin).
    void SetPosition(int index, glm::vec3 position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::span<const glm::vec3> positions); // the count becomes the span's size
    std::span<const glm::vec3> Positions() const { return _positions; }
    // A point in world space, whichever space the points are kept in.
    glm::vec3 WorldPosition(int index) const;

    // World space (default): points are world positions. Otherwise they move with the Transform.
    bool UseWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool world) { _worldSpace = world; }
    // Joins the last point back to the first.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CheckIndex(int index) const;

    std::vector<glm::vec3> _positions;
    bool _worldSpace = true;
    bool _loop = false;
};

} // namespace stopgo::platform
