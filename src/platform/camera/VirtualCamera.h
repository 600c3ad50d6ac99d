#pragma once

#include "platform/camera/CameraState.h"
#include "platform/camera/FollowZoom.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace stopgo::platform {

class Transform;

// How a virtual camera's follow offset is read.
enum class FollowOffsetSpace {
    Target,    // in the follow target's axes: the camera turns with the target
    TargetYaw, // in the target's axes turned about world up only (ignores its pitch and roll)
    World,     // in world axes
};

// A camera pose the rig can hand to the real camera: it follows a target at an offset and aims at
// a look-at target, each damped; a CameraBrain shows the enabled one of highest priority. Without a
// follow target the position is the object's own; without a look-at target, its own rotation. The
// computed pose is also written to the object's Transform (without dutch), as a camera rig does.
class VirtualCamera final : public Component {
public:
    // Enabled virtual cameras in the order they were enabled. Transient: do not store.
    static const std::vector<VirtualCamera*>& All();

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    // Among equal priorities the most recently activated wins: this makes this camera the most recent.
    void MoveToTopOfPrioritySubqueue();
    std::uint64_t ActivationOrder() const { return _activation; }

    Transform* Follow() const;
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);

    glm::vec3 FollowOffset() const { return _followOffset; }
    void SetFollowOffset(glm::vec3 offset) { _followOffset = offset; }
    FollowOffsetSpace OffsetSpace() const { return _offsetSpace; }
    void SetOffsetSpace(FollowOffsetSpace space) { _offsetSpace = space; }
    // Seconds to catch up along each axis of the offset space (0: rigid).
    glm::vec3 Damping() const { return _damping; }
    void SetDamping(glm::vec3 seconds) { _damping = glm::max(seconds, glm::vec3(0.f)); }
    // Point aimed at, relative to the look-at target in world axes.
    glm::vec3 LookAtOffset() const { return _lookAtOffset; }
    void SetLookAtOffset(glm::vec3 offset) { _lookAtOffset = offset; }
    float LookAtDamping() const { return _lookAtDamping; }
    void SetLookAtDamping(float seconds) { _lookAtDamping = seconds < 0.f ? 0.f : seconds; }

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Roll about the view axis, degrees.
    float Dutch() const { return _dutch; }
    void SetDutch(float degrees) { _dutch = degrees; }
    FollowZoom& Zoom() { return _zoom; }
    const FollowZoom& Zoom() const { return _zoom; }

    // The pose from the last update.
    const CameraState& State() const { return _state; }
    // The next update places the camera without damping (after a teleport or a level restart).
    void SnapNextUpdate() { _snap = true; }

    // Rig side: computes the pose for a step of dt seconds.
    void UpdateState(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::quat OffsetRotation(const Transform& target) const;

    int _priority = 10;
    std::uint64_t _activation = 0;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    glm::vec3 _followOffset{0.f, 0.f, -10.f};
    FollowOffsetSpace _offsetSpace = FollowOffsetSpace::Target;
    glm::vec3 _damping{1.f};
    glm::vec3 _lookAtOffset{0.f};
    float _lookAtDamping = 0.f;
    float _fieldOfView = 60.f;
    float _dutch = 0.f;
    FollowZoom _zoom;
    CameraState _state;
    glm::quat _aim{1.f, 0.f, 0.f, 0.f}; // rotation before dutch
    bool _snap = true;
};

} // namespace stopgo::platform
