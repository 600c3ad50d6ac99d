#pragma once

#include "consent/UserConsentContext.h"
#include "frame/services/IUserConsentManager.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/CallbackList.h"
#include "platform/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace stopgo::platform {
class IConsentFormSdk;
}

namespace stopgo::consent {

class GDPRWindowController;
class UserConsentLocalization;
class UserConsentSettings;

// The consent package's face: runs the consent flow at start-up (the GDPR window, then the
// consent form where the region needs it), keeps the answers, and reopens the window and the
// privacy options for the settings. A missing settings asset or a broken step list skips the
// consent steps with an error line and leaves every signal denied.
class UserConsentManager final : public frame::IUserConsentManager {
public:
    static constexpr const char* GdprLocalizationFileName = "UserConsentLocalization";
    static constexpr const char* ManagerVersion = "6.1.1";
    static constexpr const char* kConsentFormSdkVersion = "10.3.0";

    using AttCallback = std::function<void(int status)>;

    // settings or localization may be null (missing assets).
    UserConsentManager(platform::IConsentFormSdk& formSdk, std::unique_ptr<UserConsentSettings> settings,
                       std::unique_ptr<UserConsentLocalization> localization);
    // The packaged "Consent/UserConsentSettings.json" and "Consent/UserConsentLocalization.json".
    static std::unique_ptr<UserConsentManager> FromResources(platform::IConsentFormSdk& formSdk);
    ~UserConsentManager() override;
    UserConsentManager(const UserConsentManager&) = delete;
    UserConsentManager& operator=(const UserConsentManager&) = delete;

    // Called after each step that ran, with its kind.
    std::function<void(std::string_view stepType)> OnStepFinished;

    void StartFlow(std::function<void()> onFlowFinished, bool isGpp) override;
    bool GdprConsent() const override;
    bool IsFlowFinished() const { return _flowFinished; }
    // Fires once a flow has ended, on any manager.
    static platform::CallbackList<>& FlowFinished();

    // Opens the GDPR window and ends when it is accepted (*accepted true) or destroyed unanswered
    // (*accepted false, nothing stored). languageCode, when given, switches the texts first.
    platform::Routine ShowGdprWindow(bool fromSettings, std::string languageCode, bool* accepted = nullptr);
    // Starts ShowGdprWindow for reading from the settings.
    void OpenGdprWindowFromSettings() override;
    bool CloseGdprWindow();
    GDPRWindowController* ActiveGdprWindow() const;

    bool NeedShowCmpButton() override;
    bool CmpIsReadyButNotShown();
    // The privacy-options form; its answer is applied at once.
    platform::Routine ShowCmpFromSettings();
    void StartCmpFromSettings();
    // The privacy-options form for the settings; onDone runs once it has closed (false when it failed).
    void OpenPrivacyOptions(std::function<void(bool shown)> onDone) override;
    platform::Routine TryShowCmpIfNeverShown();
    platform::Routine ShowAtt();
    void CheckATTStatus(const AttCallback& callback);
    void RemoveConsent();
    static bool IsIosAttVersion() { return false; }

    UserConsentContext& Context() { return _userConsentContext; }
    UserConsentSettings* Settings() { return _userConsentSettings.get(); }
    UserConsentLocalization* Localization() { return _userConsentLocalization.get(); }
    platform::IConsentFormSdk& FormSdk() { return _formSdk; }
    platform::RoutineRunner& Routines() { return _routines; }
    // Whether the settings asset was read and its step list is usable.
    bool StepsUsable() const { return _stepsUsable; }

private:
    platform::Routine StartFlowInternal(std::function<void()> onFlowFinished);
    platform::Routine RunSteps();
    platform::Routine RunInitStep();
    platform::Routine PrivacyOptionsThen(std::function<void(bool shown)> onDone);

    platform::IConsentFormSdk& _formSdk;
    std::unique_ptr<UserConsentSettings> _userConsentSettings;
    std::unique_ptr<UserConsentLocalization> _userConsentLocalization;
    UserConsentContext _userConsentContext;
    platform::Ref<GDPRWindowController> _activeGdprWindowController;
    bool _activeGdprWindowFromSettings = false;
    bool _stepsUsable = false;
    bool _flowFinished = false;
    bool _initDone = false;
    std::exception_ptr _initError;
    platform::RoutineRunner _routines{"UserConsentManager"}; // last: stops the flow first
};

} // namespace stopgo::consent
