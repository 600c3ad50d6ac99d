/*
 * Awake stores the camera in a single shared reference before announcing it, so a listener that
 * calls Camera() during the announcement already gets the new one.
 */
#include "ui/roots/UICamera.h"

#include "frame/hub/Hub.h"
#include "platform/core/StaticReset.h"
#include "platform/render/Camera.h"

namespace stopgo::ui {

namespace {
platform::Ref<platform::Camera>& Current() {
    static platform::Ref<platform::Camera> camera;
    // A static reset empties the reference, so no earlier camera is carried over.
    static platform::StaticResetHook reset{[] { Current() = {}; }};
    return camera;
}
} // namespace

platform::Camera* UICamera::Camera() {
    return Current().Get();
}

void UICamera::Awake() {
    Current() = _camera;
    if (auto* camera = _camera.Get()) {
        frame::Data::Hub::HookupCamera.Fire(camera);
    }
}

UICamera::UICamera(platform::Camera& camera) : _camera(camera) {}

} // namespace stopgo::ui
