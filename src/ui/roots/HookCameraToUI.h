#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class Canvas;
}

namespace stopgo::ui {

// On a canvas that renders through the UI camera: every camera Hub.HookupCamera announces while
// this lives becomes the canvas's camera. One created after the announcement keeps its own.
class HookCameraToUI final : public platform::Component {
public:
    explicit HookCameraToUI(platform::Canvas& canvas);

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    platform::Ref<platform::Canvas> _canvas;
    platform::Subscription _subscription;
};

} // namespace stopgo::ui
