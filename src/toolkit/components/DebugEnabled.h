#pragma once

#include "platform/scene/Component.h"

namespace stopgo::toolkit {

// Logs when its object is enabled, to find who switches it on.
class DebugEnabled final : public platform::Component {
protected:
    void OnEnable() override;
};

} // namespace stopgo::toolkit
