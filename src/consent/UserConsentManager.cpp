/*
 * Runs the consent steps as routines and serves the later requests from the settings. StartFlow
 * launches StartFlowInternal, which awaits RunSteps; that runs the init step alongside the listed
 * steps and ends only when both are through. The steps get the manager itself, and share state
 * through its context and its form SDK. ShowGdprWindow serves both the flow and the settings, with
 * one window open at a time, and waits frame by frame for an answer. The end of a flow is
 * announced to the static listeners first and then to the caller.
 */
#include "consent/UserConsentManager.h"

#include "consent/AnalyticsConsentBridge.h"
#include "consent/ConsentLog.h"
#include "consent/GDPRWindowController.h"
#include "consent/GDPRWindowTemplate.h"
#include "consent/UserConsentLocalization.h"
#include "consent/UserConsentSettings.h"
#include "platform/net/Network.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/consent/IConsentFormSdk.h"

#include <exception>
#include <utility>

namespace stopgo::consent {

// Only the settings decide whether the steps are usable. A missing localization is accepted here
// and shows up later, when ShowGdprWindow declines to open.
UserConsentManager::UserConsentManager(platform::IConsentFormSdk& formSdk,
                                       std::unique_ptr<UserConsentSettings> settings,
                                       std::unique_ptr<UserConsentLocalization> localization)
    : _formSdk(formSdk), _userConsentSettings(std::move(settings)),
      _userConsentLocalization(std::move(localization)), _userConsentContext(ManagerVersion) {
    // A broken package must not hold start-up back: its steps are skipped and nothing is granted.
    if (!_userConsentSettings) {
        ConsentLog::LogError(
            "Can't find User Consent Settings under Resources folder! Consent steps are skipped.");
    } else if (const auto problem = _userConsentSettings->CheckSteps()) {
        ConsentLog::LogError(*problem + " Consent steps are skipped.");
    } else {
        _stepsUsable = true;
    }
    ConsentLog::Log(std::string(ManagerVersion) + " version initialized!");
    ConsentLog::Log(std::string("Consent-form SDK version ") + kConsentFormSdkVersion);
}

std::unique_ptr<UserConsentManager> UserConsentManager::FromResources(platform::IConsentFormSdk& formSdk) {
    return std::make_unique<UserConsentManager>(formSdk, UserConsentSettings::Load(),
                                                UserConsentLocalization::Load());
}

UserConsentManager::~UserConsentManager() {
    // Stopped before the window goes, so a waiting ShowGdprWindow does not resume on a manager
    // that is being destroyed.
    _routines.StopAll();
    if (auto* window = _activeGdprWindowController.Get()) {
        platform::SceneManager::Destroy(&window->GetGameObject());
    }
}

platform::CallbackList<>& UserConsentManager::FlowFinished() {
    // Created on first use and shared by all managers, so a listener can register before any
    // manager exists and stays registered after one is gone.
    static platform::CallbackList<> list;
    return list;
}

bool UserConsentManager::GdprConsent() const {
    return _userConsentContext.GdprConsent();
}

void UserConsentManager::StartFlow(std::function<void()> onFlowFinished, bool isGpp) {
    _userConsentContext.SetIsGpp(isGpp);
    // Cleared before the routine starts, so IsFlowFinished does not report an earlier flow's end.
    _flowFinished = false;
    _routines.Start(StartFlowInternal(std::move(onFlowFinished)));
}

// Runs as a routine of its own, so RunSteps cannot catch its exception directly. The exception is
// stored in _initError instead, and RunSteps throws it again once the steps are through.
platform::Routine UserConsentManager::RunInitStep() {
    try {
        co_await _userConsentSettings->GetInitStep().DoStep(*this);
    } catch (...) {
        _initError = std::current_exception();
        // The steps waiting for the init step's answer stop waiting; the flow then reports it.
        _userConsentContext.SetCmpInitializationError(true);
    }
    // Reached with or without an error, and set last: RunSteps looks at _initError as soon as it
    // sees this flag.
    _initDone = true;
}

platform::Routine UserConsentManager::RunSteps() {
    // Both fields must be reset before the init routine starts. Reset afterwards, they could wipe
    // out the result of a step that ended at once, and the wait below would not end. They belong
    // to the manager, so one flow has to end before the next starts.
    _initDone = false;
    _initError = nullptr;
    _routines.Start(RunInitStep());
    for (const auto& step : _userConsentSettings->Steps()) {
        // Asked only when the step's turn comes, after the earlier steps have ended, so the
        // decision can depend on their answers.
        if (step->IsStepReadyToDo(*this)) {
            co_await step->DoStep(*this);
            if (OnStepFinished) {
                OnStepFinished(step->TypeName());
            }
        } else {
            ConsentLog::Log(std::string(step->TypeName()) + " is skipped!");
        }
    }
    // The listed steps may all be skipped or end early; the flow still waits for the init step.
    while (!_initDone) {
        co_await platform::NextFrame{};
    }
    if (_initError) {
        std::rethrow_exception(_initError);
    }
}

platform::Routine UserConsentManager::StartFlowInternal(std::function<void()> onFlowFinished) {
    std::string failure;
    if (!_stepsUsable) {
        // No step runs, but the code goes on to the notifications below, so a caller waiting for
        // the flow is still released.
        AnalyticsConsentBridge::SetConsent(false);
    } else {
        try {
            co_await RunSteps();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown exception";
        }
    }
    if (!failure.empty()) {
        ConsentLog::LogError("Ferrow flow exception: " + failure);
        // Whatever the flow decided before it broke cannot be trusted: nothing is granted.
        AnalyticsConsentBridge::SetConsent(false);
    } else {
        ConsentLog::Log("Ferrow flow finished!");
    }
    // Set before anyone is notified, so a listener that asks IsFlowFinished already gets true.
    _flowFinished = true;
    FlowFinished().Invoke();
    if (onFlowFinished) {
        onFlowFinished();
    }
}

platform::Routine UserConsentManager::ShowGdprWindow(bool fromSettings, std::string languageCode,
                                                     bool* accepted) {
    // Cleared first, so the early exits below count as not accepted. The pointer is written again
    // after the wait, so its target must outlive this routine.
    if (accepted) {
        *accepted = false;
    }
    if (!_userConsentSettings || !_userConsentLocalization) {
        ConsentLog::LogError("GDPR window cannot be shown without its settings and localization.");
        co_return;
    }
    if (_activeGdprWindowController.Get()) {
        ConsentLog::LogWarning("A GDPR window is already open.");
        co_return;
    }
    // Must come before the texts are read below. An unknown code is only logged and the window
    // opens in the current language; a known one stays current for later windows too.
    if (!languageCode.empty() && !_userConsentLocalization->SetLanguage(languageCode)) {
        ConsentLog::LogError("Can't find language with iso " + languageCode + "!");
    }
    const UserConsentLocalization& texts = *_userConsentLocalization;
    const UserConsentSettings& settings = *_userConsentSettings;
    GDPRWindowController& window = GDPRWindowTemplate::Create();
    _activeGdprWindowController = platform::Ref<GDPRWindowController>(&window);
    _activeGdprWindowFromSettings = fromSettings;
    // Shared with the window's callback, which may outlive this routine; a plain local would be
    // gone if the routine were stopped before the answer.
    auto done = std::make_shared<bool>(false);
    GDPRWindowController::Content content;
    content.header = texts.GetGDPRHeaderLocalized();
    content.description = texts.GetGDPRDescriptionLocalized(settings.CompanyName());
    content.terms = texts.GetGDPRTermsButtonTextLocalized();
    content.privacy = texts.GetGDPRPrivacyButtonTextLocalized();
    content.linkTerms = settings.TermsLink();
    content.linkPrivacy = settings.PrivacyLink();
    content.accept = texts.GetAcceptText();
    content.isHindi = texts.GetIsHindi();
    content.goesOverflow = texts.IsOverflowRequired();
    content.isThai = texts.GetIsThai();
    content.isArabic = texts.GetIsArabic();
    content.companyName = settings.CompanyName();
    content.companyLogo = settings.CompanyLogo();
    content.vorlinLogo = settings.VorlinLogo();
    window.Initialize([done] { *done = true; }, std::move(content));
    if (!fromSettings) {
        ConsentLog::Log("GDPR window is shown! Wait for confirmation");
    }
    // The window can be destroyed during any wait, which would leave the plain reference dangling.
    // From here on it is reached through ref, which then yields null.
    platform::Ref<GDPRWindowController> ref(&window);
    while (!*done && ref.Get()) {
        co_await platform::NextFrame{};
    }
    // If this window was destroyed and another opened before this routine resumed, ref yields null
    // while the active reference holds the new window; the two differ and the new window's state
    // is kept. If no other was opened, both are null and the state is cleared.
    if (_activeGdprWindowController.Get() == ref.Get()) {
        _activeGdprWindowController = {};
        _activeGdprWindowFromSettings = false;
    }
    if (!*done) {
        ConsentLog::LogWarning("GDPR window was closed without an answer; it is shown again next time.");
        co_return;
    }
    // Opened from the settings, the window is only for reading: acceptance is reported to the
    // caller but not stored again.
    if (!fromSettings) {
        _userConsentContext.SetGdprConsent(true);
        ConsentLog::Log("GDPR consent received!");
    }
    if (accepted) {
        *accepted = true;
    }
    if (auto* open = ref.Get()) {
        platform::SceneManager::Destroy(&open->GetGameObject());
    }
}

void UserConsentManager::OpenGdprWindowFromSettings() {
    // The empty code leaves the current language as it is.
    _routines.Start(ShowGdprWindow(true, std::string()));
}

GDPRWindowController* UserConsentManager::ActiveGdprWindow() const {
    return _activeGdprWindowController.Get();
}

// Closes only a window opened from the settings; the one from the start-up flow is refused,
// because that flow waits for its answer.
bool UserConsentManager::CloseGdprWindow() {
    GDPRWindowController* window = _activeGdprWindowController.Get();
    if (!window) {
        ConsentLog::Log("GDPR window controller not initialized!");
        return false;
    }
    if (!_activeGdprWindowFromSettings) {
        ConsentLog::Log("Active GDPR window was not opened from settings!");
        return false;
    }
    window->Close();
    return true;
}

bool UserConsentManager::NeedShowCmpButton() {
    // CmpEverShown stands last because it can delete an unreadable stored time; it is reached only
    // when the other conditions hold.
    return _formSdk.PrivacyOptionsRequirementStatus() == platform::IConsentFormSdk::kStatusRequired &&
           !_userConsentContext.CmpInitializationError() && platform::Network::IsReachable() &&
           _userConsentContext.CmpEverShown();
}

bool UserConsentManager::CmpIsReadyButNotShown() {
    // "Not shown" includes an expired answer: one given 31 days ago counts like none at all.
    return _userConsentContext.CmpConsentStatus != UserConsentContext::CmpConsentUnknown &&
           !_userConsentContext.CmpInitializationError() && !_userConsentContext.CmpEverShown();
}

platform::Routine UserConsentManager::ShowCmpFromSettings() {
    if (!_userConsentSettings) {
        co_return;
    }
    co_await _userConsentSettings->GetSettingsCmpStep().DoStep(*this);
}

void UserConsentManager::StartCmpFromSettings() {
    _routines.Start(ShowCmpFromSettings());
}

void UserConsentManager::OpenPrivacyOptions(std::function<void(bool shown)> onDone) {
    _routines.Start(PrivacyOptionsThen(std::move(onDone)));
}

platform::Routine UserConsentManager::PrivacyOptionsThen(std::function<void(bool shown)> onDone) {
    bool shown = false;
    try {
        // Made first, awaited next: GCC 12 mishandles temporaries inside a co_await expression.
        auto form = ShowCmpFromSettings();
        co_await form;
        // Reached only when the awaited step ended without throwing.
        shown = true;
    } catch (const std::exception& error) {
        ConsentLog::Log(std::string("Privacy options failed: ") + error.what());
    }
    // On every path, so the settings' button never stays locked.
    if (onDone) {
        onDone(shown);
    }
}

platform::Routine UserConsentManager::TryShowCmpIfNeverShown() {
    if (!_userConsentSettings) {
        co_return;
    }
    // Decided once, at the time of the call; a status that becomes known later does not bring the
    // form up.
    if (CmpIsReadyButNotShown()) {
        ConsentLog::Log(
            "Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
        co_await _userConsentSettings->GetSettingsCmpStep().DoStep(*this);
    } else {
        ConsentLog::Log(
            "Showing CMP if it wasn't ever shown before called. Seems like it was shown or not ready, "
            "or not necessary!");
    }
}

platform::Routine UserConsentManager::ShowAtt() {
    if (!_userConsentSettings) {
        co_return;
    }
    co_await _userConsentSettings->GetPrewarmedAttStep().DoStep(*this);
}

// Answers Authorised at once, before returning, without asking the system or running a step. An
// empty callback is skipped, since calling it would throw.
void UserConsentManager::CheckATTStatus(const AttCallback& callback) {
    if (callback) {
        callback(static_cast<int>(PrewarmedAttStep::ATTManagerAuthorizationStatus::Authorised));
    }
}

// Clears the stored answers and the SDK's own state. CmpConsentStatus keeps its value for this
// run, so if it is known and initialization had no error, CmpIsReadyButNotShown turns true
// afterwards.
void UserConsentManager::RemoveConsent() {
    _userConsentContext.SetGdprConsent(false);
    _userConsentContext.ResetCmpAnswered();
    _formSdk.Reset();
}

} // namespace stopgo::consent
