#pragma once

#include "consent/BaseStep.h"

#include <memory>
#include <optional>
#include <string>

namespace stopgo::consent {

// Loads and shows the consent form where the player's region needs it, and hands its answer on.
class CmpStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20.f;

    std::string_view TypeName() const override { return "CmpStep"; }
    bool IsStepReadyToDo(UserConsentManager&) override { return true; }
    platform::Routine DoStep(UserConsentManager& manager) override;

private:
    float _timeWaitingCmpStep = 0.f;
    bool _loadPending = false;
    bool _loadTimedOut = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace stopgo::consent
