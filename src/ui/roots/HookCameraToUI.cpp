/*
 * Awake subscribes to the hub's camera signal and passes each camera on while the canvas exists;
 * OnDestroy ends the subscription, whose callback captures this.
 */
#include "ui/roots/HookCameraToUI.h"

#include "frame/hub/Hub.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace stopgo::ui {

void HookCameraToUI::Awake() {
    _subscription = frame::Data::Hub::HookupCamera.Subscribe([this](platform::Camera* camera) {
        if (auto* canvas = _canvas.Get()) {
            canvas->SetWorldCamera(camera);
        }
    });
}

HookCameraToUI::HookCameraToUI(platform::Canvas& canvas) : _canvas(canvas) {}

} // namespace stopgo::ui
