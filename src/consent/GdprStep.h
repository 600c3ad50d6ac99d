#pragma once

#include "consent/BaseStep.h"

namespace stopgo::consent {

// Shows the GDPR window until the current terms-and-privacy version has been accepted.
class GdprStep final : public BaseStep {
public:
    std::string_view TypeName() const override { return "GdprStep"; }
    bool IsStepReadyToDo(UserConsentManager&) override { return true; }
    platform::Routine DoStep(UserConsentManager& manager) override;
};

} // namespace stopgo::consent
