/*
 * Keeps the list of enabled virtual cameras and computes each one's pose. UpdateState works in a
 * chain: the position follows the target, the aim is taken from that new position, and the zoom
 * uses the distance from it. Damping starts from the pose stored by the previous update, and _snap
 * bypasses it for one update.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/CameraMath.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

namespace {
struct Registry {
    std::vector<VirtualCamera*> cameras;
    std::uint64_t lastActivation = 0;
};

Registry& Cameras() {
    static Registry registry;
    static StaticResetHook hook{[] { Cameras() = Registry{}; }};
    return registry;
}
} // namespace

const std::vector<VirtualCamera*>& VirtualCamera::All() {
    return Cameras().cameras;
}

void VirtualCamera::MoveToTopOfPrioritySubqueue() {
    // The counter is shared by all virtual cameras and only grows between resets, so the newest
    // value wins a tie.
    _activation = ++Cameras().lastActivation;
}

Transform* VirtualCamera::Follow() const {
    return _follow.Get();
}
void VirtualCamera::SetFollow(Transform* target) {
    _follow = Ref<Transform>(target);
}
Transform* VirtualCamera::LookAt() const {
    return _lookAt.Get();
}
void VirtualCamera::SetLookAt(Transform* target) {
    _lookAt = Ref<Transform>(target);
}

glm::quat VirtualCamera::OffsetRotation(const Transform& target) const {
    switch (_offsetSpace) {
    case FollowOffsetSpace::Target:
        return target.Rotation();
    case FollowOffsetSpace::TargetYaw: {
        const glm::vec3 f = target.Forward();
        // A target facing straight up or down has no horizontal part; LookRotation then gives no
        // rotation and the offset is read in world axes.
        return CameraMath::LookRotation({f.x, 0.f, f.z});
    }
    case FollowOffsetSpace::World:
        break;
    }
    return {1.f, 0.f, 0.f, 0.f};
}

void VirtualCamera::UpdateState(float dt) {
    using CameraMath::DampFactor;
    Transform& self = GetTransform();
    Transform* follow = Follow();
    Transform* lookAt = LookAt();

    glm::vec3 position = self.Position();
    if (follow) {
        const glm::quat frame = OffsetRotation(*follow);
        const glm::vec3 desired = follow->Position() + frame * _followOffset;
        if (_snap) {
            position = desired;
        } else {
            // Damp each axis of the offset space on its own, as authored.
            glm::vec3 delta = glm::inverse(frame) * (desired - _state.position);
            // Each factor is the share of the remaining gap to close: 1 second of damping and a
            // 0.5 second step give 1 - 0.1 = 0.9.
            delta *=
                glm::vec3(DampFactor(_damping.x, dt), DampFactor(_damping.y, dt), DampFactor(_damping.z, dt));
            position = _state.position + frame * delta;
        }
    }

    glm::quat aim = self.Rotation();
    if (lookAt) {
        const glm::quat desired = CameraMath::LookRotation(lookAt->Position() + _lookAtOffset - position);
        // Damps from _aim rather than _state.rotation, which includes the dutch roll and would
        // feed it back in every update.
        aim = _snap ? desired : glm::slerp(_aim, desired, DampFactor(_lookAtDamping, dt));
    }

    float fov = _fieldOfView;
    if (_zoom.enabled) {
        float wanted = _zoom.minFov + std::clamp(_zoom.value, 0.f, 1.f) * (_zoom.maxFov - _zoom.minFov);
        if (_zoom.mode == FollowZoomMode::KeepWidth) {
            const Transform* subject = lookAt ? lookAt : follow;
            const float distance = subject ? glm::length(subject->Position() - position) : 0.f;
            // A width of 2 at distance 10 gives about 11.4 degrees. With no subject, or one almost
            // at the camera, the widest setting avoids dividing by zero.
            wanted = distance > 1e-4f ? glm::degrees(2.f * std::atan(_zoom.width * 0.5f / distance))
                                      : _zoom.maxFov;
        }
        // std::clamp needs its bounds in order, so minFov and maxFov are sorted in case they are
        // set the wrong way round.
        wanted =
            std::clamp(wanted, std::min(_zoom.minFov, _zoom.maxFov), std::max(_zoom.minFov, _zoom.maxFov));
        fov = _snap ? wanted
                    : _state.fieldOfView + (wanted - _state.fieldOfView) * DampFactor(_zoom.damping, dt);
    }

    _aim = aim;
    _state.position = position;
    // Multiplying on the right rolls the view about its own forward axis, so the aim direction
    // does not change.
    _state.rotation = aim * glm::angleAxis(glm::radians(_dutch), glm::vec3(0.f, 0.f, 1.f));
    _state.fieldOfView = fov;
    if (follow || lookAt) {
        self.SetPositionAndRotation(position, aim);
    }
    _snap = false;
}

void VirtualCamera::OnEnable() {
    auto& registry = Cameras();
    if (std::find(registry.cameras.begin(), registry.cameras.end(), this) == registry.cameras.end()) {
        registry.cameras.push_back(this);
    }
    _activation = ++registry.lastActivation;
    _snap = true;
    // A state for brains that read it before the rig's next update.
    UpdateState(0.f);
    // UpdateState has just cleared the flag. Setting it again lets the rig's first update also
    // place the camera undamped, wherever the target has moved by then.
    _snap = true;
}

void VirtualCamera::OnDisable() {
    std::erase(Cameras().cameras, this);
}

} // namespace stopgo::platform
