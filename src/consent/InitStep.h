#pragma once

#include "consent/BaseStep.h"

#include <memory>
#include <optional>
#include <string>

namespace stopgo::consent {

// Finds the player's region and asks the consent-form SDK whether the form is needed; runs beside
// the other steps, which wait for its answer where they need it.
class InitStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingInit = 15.f;

    std::string_view TypeName() const override { return "InitStep"; }
    bool IsStepReadyToDo(UserConsentManager&) override { return true; }
    platform::Routine DoStep(UserConsentManager& manager) override;

    const std::string& Region() const { return _region; }

private:
    void OnConsentInfoUpdated(UserConsentManager& manager, const std::optional<std::string>& error);

    std::string _region;
    bool _timedOut = false;
    int _providerStatus = 0; // the consent-form SDK's answer, before the step decides
    std::shared_ptr<int> _alive = std::make_shared<int>(0); // callbacks that outlive the step do nothing
};

} // namespace stopgo::consent
