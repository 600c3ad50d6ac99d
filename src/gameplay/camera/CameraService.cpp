/*
 * Resolves the virtual camera afresh on every call, nothing cached, and hands it the character's
 * transform as both follow and look-at target.
 */
#include "gameplay/camera/CameraService.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace stopgo::gameplay {

void CameraService::SetVirtualCamera(platform::VirtualCamera* camera) {
    _camera = camera;
}

platform::VirtualCamera* CameraService::VirtualCamera() const {
    // A camera set explicitly wins over the component on this object; after
    // SetVirtualCamera(nullptr) the lookup falls through to that component.
    if (auto* camera = _camera.Get()) {
        return camera;
    }
    return GetGameObject().GetComponent<platform::VirtualCamera>();
}

void CameraService::SetCameraTarget(platform::Transform* target) {
    platform::VirtualCamera* camera = VirtualCamera();
    if (!camera) {
        platform::Log::Error("[CameraService] no virtual camera to follow the character");
        return;
    }
    camera->SetFollow(target);
    camera->SetLookAt(target);
    // The character was just placed: the camera starts on it instead of sweeping in.
    camera->SnapNextUpdate();
}

} // namespace stopgo::gameplay
