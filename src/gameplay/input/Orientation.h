#pragma once

#include "platform/device/ScreenOrientation.h"
#include "platform/scene/Component.h"
#include "toolkit/signals/Signal.h"

namespace stopgo::gameplay::Utilities {

// Watches the device orientation and announces each change, once, on the frame it is seen.
class Orientation final : public platform::Component {
public:
    static toolkit::SignalsFramework::Signal<platform::ScreenOrientation> ChangeOrientation;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::ScreenOrientation _deviceOrientation = platform::ScreenOrientation::Portrait;
};

} // namespace stopgo::gameplay::Utilities
