#pragma once

#include "platform/physics/Collider.h"

namespace stopgo::platform {

// A box of a local size around a local centre, turned and scaled with its transform.
class BoxCollider final : public Collider {
public:
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center) {
        _center = center;
        MarkShapeDirty();
    }
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size);

    physics::Shape BuildShape(const physics::Pose& pose) const override;

private:
    glm::vec3 _center{0.f};
    glm::vec3 _size{1.f};
};

} // namespace stopgo::platform
