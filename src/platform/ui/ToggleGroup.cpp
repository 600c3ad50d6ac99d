/*
 * Keeps a list of toggles and makes them exclude one another. A toggle that turns on calls
 * NotifyToggleOn, which switches the others off through their own setters; these query the group
 * again before they give way.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace stopgo::platform {

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& ref : _toggles) {
        if (auto* toggle = ref.Get(); toggle && toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = _allowSwitchOff;
    // Lifted during the loop, because Toggle::Set would otherwise turn the last toggle back on.
    _allowSwitchOff = true;
    for (const auto& ref : _toggles) {
        if (auto* toggle = ref.Get()) {
            if (notify) {
                toggle->SetIsOn(false);
            } else {
                toggle->SetIsOnWithoutNotify(false);
            }
        }
    }
    _allowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle& toggle) {
    // Entries of destroyed toggles are dropped here, and a toggle already listed is not added
    // twice.
    std::erase_if(_toggles, [](const Ref<Toggle>& r) { return !r; });
    if (std::none_of(_toggles.begin(), _toggles.end(),
                     [&](const Ref<Toggle>& r) { return r.Get() == &toggle; })) {
        _toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& r) { return !r || r.Get() == &toggle; });
}

// The toggle passed in must already be registered and on, or another could refuse to go off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    for (const auto& ref : _toggles) {
        if (auto* other = ref.Get(); other && other != &toggle && other->IsOn()) {
            other->SetIsOn(false);
        }
    }
}

} // namespace stopgo::platform
