/*
 * Reopens the privacy-options form and waits until it closes. DoStep raises one flag shared by all
 * instances, starts the load and then polls the flag each frame; the load callback shows the form,
 * and a load error, the show callback or the time-out lowers the flag. After the wait, a form
 * closed without error has its answer applied at once.
 */
#include "consent/SettingsCmpStep.h"

#include "consent/AnalyticsConsentBridge.h"
#include "consent/ConsentLog.h"
#include "consent/UserConsentManager.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/sdk/consent/IConsentFormSdk.h"

namespace stopgo::consent {

namespace {
bool& Showing() {
    static bool showing = false;
    static platform::StaticResetHook hook{[] { Showing() = false; }};
    return showing;
}
} // namespace

bool SettingsCmpStep::IsShowing() {
    return Showing();
}

bool SettingsCmpStep::IsStepReadyToDo(UserConsentManager& manager) {
    return manager.FormSdk().PrivacyOptionsRequirementStatus() == platform::IConsentFormSdk::kStatusRequired;
}

platform::Routine SettingsCmpStep::DoStep(UserConsentManager& manager) {
    if (Showing()) {
        ConsentLog::Log("Another instance of CMP settings is showing, or preparing to show!");
        co_return;
    }
    UserConsentContext& context = manager.Context();
    // Raised before LoadForm, since the callbacks lower it; raised later, it could stay up after a
    // callback made during the call, and the wait would not end.
    Showing() = true;
    _loadPending = true;
    _loadTimedOut = false;
    ConsentLog::Log("Show CMP from settings!");
    std::weak_ptr<int> alive = _alive;
    platform::IConsentFormSdk& sdk = manager.FormSdk();
    // Held by shared_ptr so that the callbacks can use it without depending on this coroutine's
    // frame.
    auto answered = std::make_shared<bool>(false);
    sdk.LoadForm([this, alive, &sdk, &context, answered](const std::optional<std::string>& error) {
        if (alive.expired()) {
            return;
        }
        // Without this check a late load would open the form after the step had given up on it.
        if (_loadTimedOut) {
            ConsentLog::LogWarning("Privacy options form Load callback fired after timeout, ignoring.");
            return;
        }
        if (error) {
            ConsentLog::LogError("Error loading privacy options form: " + *error);
            context.SetCmpInitializationError(true);
            Showing() = false;
            return;
        }
        // From here the load clock stops, so the player may keep the form open for longer than 20
        // seconds.
        _loadPending = false;
        sdk.ShowPrivacyOptionsForm([alive, &context, answered](const std::optional<std::string>& showError) {
            if (alive.expired()) {
                return;
            }
            if (showError) {
                ConsentLog::LogError("Error showing privacy options form: " + *showError);
                context.SetCmpInitializationError(true);
            } else {
                *answered = true;
            }
            Showing() = false;
        });
    });
    ConsentLog::Log("Waiting for CMP consent.");
    float loadWaited = 0.f;
    while (Showing()) {
        co_await platform::NextFrame{};
        if (_loadPending) {
            loadWaited += platform::Time::UnscaledDeltaTime();
            if (loadWaited > MaxTimeWaitingFormLoad) {
                _loadTimedOut = true;
                ConsentLog::LogError("Settings CMP form load timed out.");
                context.SetCmpInitializationError(true);
                Showing() = false;
            }
        }
    }
    ConsentLog::Log("Settigns cmp is finished");
    // The new answer counts from now, not only from the next start.
    if (*answered) {
        AnalyticsConsentBridge::ApplyConsentFromForm();
    }
    if (!context.CmpInitializationError()) {
        context.SetCmpAnswered();
    }
}

} // namespace stopgo::consent
