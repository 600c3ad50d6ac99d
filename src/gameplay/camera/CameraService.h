#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class Transform;
class VirtualCamera;
} // namespace stopgo::platform

namespace stopgo::gameplay {

// The road's virtual camera, as a single instance of the game scope: the player factory gives it the
// character to follow. The camera is the VirtualCamera on the service's object unless one is set.
class CameraService final : public platform::Component {
public:
    void SetVirtualCamera(platform::VirtualCamera* camera);
    // The camera used; null when neither set nor on this object.
    platform::VirtualCamera* VirtualCamera() const;

    // The virtual camera follows and looks at target from now on (null clears both).
    void SetCameraTarget(platform::Transform* target);

private:
    platform::Ref<platform::VirtualCamera> _camera;
};

} // namespace stopgo::gameplay
