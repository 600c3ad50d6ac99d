#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class Camera;
}

namespace stopgo::ui {

// On the UI camera's object: publishes the camera class-wide and hands it to the canvases that
// render through it (Hub.HookupCamera).
class UICamera final : public platform::Component {
public:
    explicit UICamera(platform::Camera& camera);

    // The UI camera; null before one was created or once it is destroyed.
    static platform::Camera* Camera();

protected:
    void Awake() override;

private:
    platform::Ref<platform::Camera> _camera;
};

} // namespace stopgo::ui
