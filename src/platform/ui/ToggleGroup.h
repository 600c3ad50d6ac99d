#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <vector>

namespace stopgo::platform {

class Toggle;

// At most one of its toggles is on; unless switching off is allowed, clicking the one that is on
// keeps it on.
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { _allowSwitchOff = on; }

    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

    // Toggle side.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle off (notifying them).
    void NotifyToggleOn(Toggle& toggle);

private:
    std::vector<Ref<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

} // namespace stopgo::platform
