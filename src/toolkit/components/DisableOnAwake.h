#pragma once

#include "platform/scene/Component.h"

namespace stopgo::toolkit {

// Deactivates its object as soon as it is created: objects authored active (so their children run
// their creation) that must start hidden.
class DisableOnAwake final : public platform::Component {
protected:
    void Awake() override;
};

} // namespace stopgo::toolkit
