#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/sdk/consent/IConsentFormSdk.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace stopgo::platform {

// The local consent-form SDK: answers from the "consent" section of the developer settings (see
// ConsentFormSettings), one frame later by default. Its forms are drawn over the game
// (ConsentFormView); an answer is written, as the real SDK does, to the preference
// "IABTCF_PurposeConsents" (one "0"/"1" per purpose) and to consent_form.json in the data folder for
// developers. The state is class-level, as the SDK is one per process. Main thread only.
class ConsentFormSdk final : public IConsentFormSdk {
public:
    static constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr const char* kAnswerFileName = "consent_form.json";

    static ConsentFormSdk& Instance();
    // Writes consent_form.json under dataDir from now on; without it nothing is written there.
    static void Open(const std::filesystem::path& dataDir);
    // Once a frame (the engine's frame calls it): runs the answers due this frame.
    static void Tick();
    static std::size_t PendingAnswers();
    // Fires with "ConsentForm" or "PrivacyOptionsForm" when a form is drawn.
    static CallbackList<std::string_view>& FormShown();
    // Whether a form is on screen now.
    static bool IsFormOpen();

    void RequestConsentInfoUpdate(ErrorCallback callback) override;
    int ConsentStatus() const override;
    int PrivacyOptionsRequirementStatus() const override;
    void LoadForm(ErrorCallback callback) override;
    void ShowForm(ErrorCallback callback) override;
    void ShowPrivacyOptionsForm(ErrorCallback callback) override;
    void Reset() override;
};

} // namespace stopgo::platform
