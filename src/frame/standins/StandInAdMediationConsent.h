#pragma once

#include "frame/services/IAdMediationConsent.h"

#include <optional>

namespace stopgo::frame {

// Keeps the privacy flags the ad-mediation SDK would be given.
class StandInAdMediationConsent final : public IAdMediationConsent {
public:
    void SetHasUserConsent(bool hasConsent) override { _hasUserConsent = hasConsent; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
    std::optional<bool> HasUserConsent() const { return _hasUserConsent; }
    std::optional<bool> DoNotSell() const { return _doNotSell; }

private:
    std::optional<bool> _hasUserConsent;
    std::optional<bool> _doNotSell;
};

} // namespace stopgo::frame
