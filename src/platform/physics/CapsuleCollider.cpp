/*
 * Checks a capsule's settings and turns them into a world-space segment with a radius.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace stopgo::platform {

void CapsuleCollider::SetRadius(float radius) {
    // Written as a negation so that NaN is refused as well.
    if (!(radius >= 0.f)) {
        Log::Error("[CapsuleCollider] " + Name() + ": radius must be 0 or more; kept " +
                   std::to_string(_radius));
        return;
    }
    _radius = radius;
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    if (!(height >= 0.f)) {
        Log::Error("[CapsuleCollider] " + Name() + ": height must be 0 or more; kept " +
                   std::to_string(_height));
        return;
    }
    _height = height;
    MarkShapeDirty();
}

physics::Shape CapsuleCollider::BuildShape(const physics::Pose& pose) const {
    const int axis = static_cast<int>(_axis);
    const glm::vec3 s = glm::abs(pose.scale);
    const float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = _radius * radial;
    // The height includes both round ends, so one radius comes off each half. Height 2 and radius
    // 0.5 along Y leave 0.5 at scale 1; at scale (2, 1, 1) the radius becomes 1 and the segment
    // shrinks to a point.
    const float halfSegment = std::max(0.f, _height * s[axis] * 0.5f - radius);
    glm::vec3 localAxis(0.f);
    localAxis[axis] = 1.f;
    const glm::vec3 worldAxis = pose.rotation * localAxis;
    const glm::vec3 c = pose.TransformPoint(_center);
    return physics::Shape::Capsule(c - worldAxis * halfSegment, c + worldAxis * halfSegment, radius);
}

} // namespace stopgo::platform
