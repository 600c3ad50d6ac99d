#pragma once

#include "platform/physics/Collider.h"

namespace stopgo::platform {

// A capsule along a local axis: total height end to end (at least two radii) and radius. The height
// scales with the lossy scale along the axis, the radius with the larger of the two other axes.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center) {
        _center = center;
        MarkShapeDirty();
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    Axis Direction() const { return _axis; }
    void SetDirection(Axis axis) {
        _axis = axis;
        MarkShapeDirty();
    }

    physics::Shape BuildShape(const physics::Pose& pose) const override;

private:
    glm::vec3 _center{0.f};
    float _radius = 0.5f;
    float _height = 2.f;
    Axis _axis = Axis::Y;
};

} // namespace stopgo::platform
