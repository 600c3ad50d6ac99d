#pragma once

#include "consent/BaseStep.h"

namespace stopgo::consent {

// The tracking-permission question: a phone-platform dialog this platform does not have, so the
// step is never ready.
class AttStep : public BaseStep {
public:
    std::string_view TypeName() const override { return "AttStep"; }
    bool IsStepReadyToDo(UserConsentManager&) override { return false; }
    platform::Routine DoStep(UserConsentManager& manager) override;

    bool callAttOnlyOnDemand = false;
};

// The tracking-permission request on demand (ShowAtt); ignored here as AttStep is.
class PrewarmedAttStep final : public AttStep {
public:
    enum class ATTManagerAuthorizationStatus {
        NotDetermined = 0,
        Authorised = 1,
        Denied = 2,
        Restricted = 3
    };

    std::string_view TypeName() const override { return "PrewarmedAttStep"; }

private:
    ATTManagerAuthorizationStatus _attConsent = ATTManagerAuthorizationStatus::NotDetermined;
};

} // namespace stopgo::consent
