/*
 * Folds each ancestor's local pose into a transform's own, from the nearest parent up to the root.
 */
#include "platform/physics/Pose.h"

#include "platform/scene/Transform.h"

namespace stopgo::platform::physics {

Pose WorldPose(const Transform& transform) {
    Pose pose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    for (const Transform* p = transform.Parent(); p; p = p->Parent()) {
        const glm::quat r = p->LocalRotation();
        const glm::vec3 s = p->LocalScale();
        // Scale, then rotation, then offset: a child at x = 1 under an unrotated parent at x = 5
        // with scale 2 lands at x = 7.
        pose.position = p->LocalPosition() + r * (s * pose.position);
        pose.rotation = r * pose.rotation;
        pose.scale = s * pose.scale;
    }
    return pose;
}

} // namespace stopgo::platform::physics
