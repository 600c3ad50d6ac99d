/*
 * Waits for the consent status to become known, shows the form if it is required, then passes the
 * stored answers to AnalyticsConsentBridge. The routine and the form SDK's callbacks meet in the
 * manager's context: the callbacks write the status or the error there, and the routine polls both
 * once a frame. Two separate 20-second limits apply, one to learning the status and one to loading
 * the form.
 */
#include "consent/CmpStep.h"

#include "consent/AnalyticsConsentBridge.h"
#include "consent/ConsentLog.h"
#include "consent/UserConsentManager.h"
#include "platform/core/Time.h"
#include "platform/net/Network.h"
#include "platform/sdk/consent/IConsentFormSdk.h"

namespace stopgo::consent {

platform::Routine CmpStep::DoStep(UserConsentManager& manager) {
    UserConsentContext& context = manager.Context();
    ConsentLog::Log("CMP step started.");
    if (context.IsGpp()) {
        ConsentLog::Log("GPP mode: CMP step skipped.");
        co_return;
    }
    _timeWaitingCmpStep = 0.f;
    // Offline, the wait starts at its limit, so an unknown status times out on the first pass
    // without spending a frame. A status that is already known skips the loop and the step carries
    // on.
    if (!platform::Network::IsReachable()) {
        ConsentLog::Log(
            "CMP step waiting is set to 0, since there is no internet connection. We shouldn't wait.");
        _timeWaitingCmpStep = MaxTimeWaitingCmp;
    }
    bool timedOut = false;
    while (context.CmpConsentStatus == UserConsentContext::CmpConsentUnknown &&
           !context.CmpInitializationError()) {
        if (_timeWaitingCmpStep >= MaxTimeWaitingCmp) {
            timedOut = true;
            break;
        }
        co_await platform::NextFrame{};
        _timeWaitingCmpStep += platform::Time::UnscaledDeltaTime();
    }
    if (timedOut) {
        ConsentLog::Log("CMP step skipped because of timeout. Probably poor internet connection.");
        co_return;
    }
    if (context.CmpInitializationError()) {
        ConsentLog::LogError("CMP step skipped because the consent-form SDK failed to initialize.");
        co_return;
    }
    if (context.CmpConsentStatus != UserConsentContext::CmpConsentRequired) {
        ConsentLog::Log("CMP step skipped because consent status: " +
                        std::to_string(context.CmpConsentStatus));
        co_return;
    }

    ConsentLog::Log("Try load and show consent form.");
    _loadPending = true;
    _loadTimedOut = false;
    // The callbacks hold plain references to the step's surroundings and may fire after the step
    // is destroyed. The weak pointer expires with the step, so each callback tests it before
    // touching anything else.
    std::weak_ptr<int> alive = _alive;
    platform::IConsentFormSdk& sdk = manager.FormSdk();
    sdk.LoadForm([this, alive, &sdk, &context](const std::optional<std::string>& error) {
        if (alive.expired()) {
            return;
        }
        if (_loadTimedOut) {
            ConsentLog::LogWarning("Consent form Load callback fired after timeout, ignoring.");
            return;
        }
        if (error) {
            ConsentLog::LogError("Error loading consent form: " + *error);
            context.SetCmpInitializationError(true);
            return;
        }
        // Stops the load clock before the form appears, so the time the player spends reading does
        // not count towards the limit.
        _loadPending = false;
        sdk.ShowForm([alive, &sdk, &context](const std::optional<std::string>& showError) {
            if (alive.expired()) {
                return;
            }
            if (showError) {
                ConsentLog::LogError("Error showing consent form: " + *showError);
                context.SetCmpInitializationError(true);
                return;
            }
            context.CmpConsentStatus = sdk.ConsentStatus();
            context.SetCmpShownThisTime();
            ConsentLog::Log("Consent form loaded and shown. Consent status: is " +
                            std::to_string(context.CmpConsentStatus));
        });
    });
    float loadWaited = 0.f;
    while (context.CmpConsentStatus == UserConsentContext::CmpConsentRequired &&
           !context.CmpInitializationError()) {
        co_await platform::NextFrame{};
        if (_loadPending) {
            loadWaited += platform::Time::UnscaledDeltaTime();
            if (loadWaited > MaxTimeWaitingCmp) {
                // The flag makes a late load callback return without showing the form; the error
                // set below ends this loop.
                _loadTimedOut = true;
                ConsentLog::LogError("CMP form load timed out.");
                context.SetCmpInitializationError(true);
            }
        }
    }
    // Also reached after a load or show error, in which case answers already stored are applied,
    // but the step is not marked as answered.
    AnalyticsConsentBridge::ApplyConsentFromForm();
    ConsentLog::Log("CMP consent is done.");
    if (!context.CmpInitializationError()) {
        context.SetCmpAnswered();
    }
}

} // namespace stopgo::consent
