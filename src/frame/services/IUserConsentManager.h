#pragma once

#include <functional>

namespace stopgo::frame {

// The consent package's flow, as the start-up sequence drives it.
class IUserConsentManager {
public:
    virtual ~IUserConsentManager() = default;
    // Returns at once; onFlowFinished runs when the flow has ended (on a later frame or at once).
    virtual void StartFlow(std::function<void()> onFlowFinished, bool isGpp) = 0;
    // The stored GDPR answer.
    virtual bool GdprConsent() const = 0;
};

} // namespace stopgo::frame
