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

    // The settings' privacy entries. Whether the consent form has privacy options to offer.
    virtual bool NeedShowCmpButton() = 0;
    // Reopens the consent form's privacy options; onDone runs once when it has closed, with false when
    // it could not be shown.
    virtual void OpenPrivacyOptions(std::function<void(bool shown)> onDone) = 0;
    // Reopens the GDPR window over the game.
    virtual void OpenGdprWindowFromSettings() = 0;
};

} // namespace stopgo::frame
