#pragma once

#include <functional>
#include <optional>
#include <string>

namespace stopgo::platform {

// The consent-form SDK as the consent package drives it: the consent-information update, the
// consent status, the privacy-options requirement and the two forms. Every operation answers
// through its callback on the main thread and on a later frame, never inside the call; an error
// carries its message, no error means success.
class IConsentFormSdk {
public:
    using ErrorCallback = std::function<void(const std::optional<std::string>& error)>;

    // Consent and privacy-options statuses, numbered as the SDK numbers them.
    static constexpr int kStatusUnknown = 0;
    static constexpr int kStatusNotRequired = 1;
    static constexpr int kStatusRequired = 2;
    static constexpr int kStatusObtained = 3;

    virtual ~IConsentFormSdk() = default;

    // Asks whether this player must answer the form; ConsentStatus() tells afterwards.
    virtual void RequestConsentInfoUpdate(ErrorCallback callback) = 0;
    virtual int ConsentStatus() const = 0;
    // kStatusRequired once the player has an answer they may change from the settings.
    virtual int PrivacyOptionsRequirementStatus() const = 0;

    // Loads the consent form, which ShowForm then shows.
    virtual void LoadForm(ErrorCallback callback) = 0;
    // Shows the loaded form; the callback runs once the player has answered it.
    virtual void ShowForm(ErrorCallback callback) = 0;
    // Shows the form again so the player can change the answer; the callback runs once answered.
    virtual void ShowPrivacyOptionsForm(ErrorCallback callback) = 0;
    // Forgets the answer and the status (the next update asks again).
    virtual void Reset() = 0;
};

} // namespace stopgo::platform
