/*
 * Compares the device orientation with the last one stored on each Update and fires the static
 * signal when they differ.
 */
#include "gameplay/input/Orientation.h"

#include "platform/core/StaticReset.h"
#include "platform/device/Device.h"

namespace stopgo::gameplay::Utilities {

toolkit::SignalsFramework::Signal<platform::ScreenOrientation> Orientation::ChangeOrientation;

namespace {
[[maybe_unused]] platform::StaticResetHook reset{[] { Orientation::ChangeOrientation.Clear(); }};
} // namespace

// Takes the starting orientation silently, so that it isn't announced as a change.
void Orientation::Awake() {
    _deviceOrientation = platform::Device::Orientation();
}

void Orientation::Update() {
    const platform::ScreenOrientation now = platform::Device::Orientation();
    if (now != _deviceOrientation) {
        _deviceOrientation = now;
        ChangeOrientation.Fire(now);
    }
}

} // namespace stopgo::gameplay::Utilities
