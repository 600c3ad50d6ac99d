/*
 * Guards the radius against bad values and places the local sphere in the world for a given pose.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace stopgo::platform {

void SphereCollider::SetRadius(float radius) {
    // The negated test refuses NaN as well as negative values; zero passes.
    if (!(radius >= 0.f)) {
        Log::Error("[SphereCollider] " + Name() + ": radius must be 0 or more; kept " +
                   std::to_string(_radius));
        return;
    }
    _radius = radius;
    MarkShapeDirty();
}

physics::Shape SphereCollider::BuildShape(const physics::Pose& pose) const {
    const glm::vec3 s = glm::abs(pose.scale);
    return physics::Shape::Sphere(pose.TransformPoint(_center), _radius * std::max({s.x, s.y, s.z}));
}

} // namespace stopgo::platform
