#pragma once

#include "platform/physics/Collider.h"

namespace stopgo::platform {

// A sphere around a local centre; the radius grows with the largest axis of the lossy scale.
class SphereCollider final : public Collider {
public:
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center) {
        _center = center;
        MarkShapeDirty();
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    physics::Shape BuildShape(const physics::Pose& pose) const override;

private:
    glm::vec3 _center{0.f};
    float _radius = 0.5f;
};

} // namespace stopgo::platform
