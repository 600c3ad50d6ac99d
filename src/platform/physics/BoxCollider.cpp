/*
 * Checks a box's size and builds its world shape from the transform's pose.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Log.h"

namespace stopgo::platform {

void BoxCollider::SetSize(glm::vec3 size) {
    // Written as a negation so that NaN is refused too.
    if (!(size.x >= 0.f && size.y >= 0.f && size.z >= 0.f)) {
        Log::Error("[BoxCollider] " + Name() + ": size components must be 0 or more; size kept");
        return;
    }
    _size = size;
    MarkShapeDirty();
}

physics::Shape BoxCollider::BuildShape(const physics::Pose& pose) const {
    // A mirrored scale still gives positive half extents: size 1 at scale -2 gives 1.
    return physics::Shape::Box(pose.TransformPoint(_center), glm::mat3_cast(pose.rotation),
                               glm::abs(pose.scale) * _size * 0.5f);
}

} // namespace stopgo::platform
