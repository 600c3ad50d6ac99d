#pragma once

#include "platform/scene/Component.h"

namespace stopgo::toolkit {

// Logs when its object is disabled, to find who switches it off.
class DebugDisabled final : public platform::Component {
protected:
    void OnDisable() override;
};

} // namespace stopgo::toolkit
