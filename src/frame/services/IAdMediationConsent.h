#pragma once

namespace stopgo::frame {

// The ad-mediation SDK's privacy flags that the start-up sets once the consent flow has ended.
class IAdMediationConsent {
public:
    virtual ~IAdMediationConsent() = default;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
};

} // namespace stopgo::frame
