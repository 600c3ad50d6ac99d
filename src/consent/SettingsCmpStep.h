#pragma once

#include "consent/BaseStep.h"

#include <memory>

namespace stopgo::consent {

// The privacy-options form, reopened from the settings so the player can change the answer.
class SettingsCmpStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingFormLoad = 20.f;

    std::string_view TypeName() const override { return "SettingsCmpStep"; }
    // Ready when the consent-form SDK offers privacy options.
    bool IsStepReadyToDo(UserConsentManager& manager) override;
    platform::Routine DoStep(UserConsentManager& manager) override;

    static bool IsShowing();

private:
    bool _loadPending = false;
    bool _loadTimedOut = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace stopgo::consent
