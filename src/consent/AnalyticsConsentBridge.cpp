/*
 * Turns consent decisions into calls on the analytics SDK and keeps trying while that SDK reports
 * NotInitialized. Form answers enter through ApplyConsentFromForm, become four signals and go
 * through SetConsentSignals, which records them, offers them to the SDK and, on any grant, also
 * switches collection on. A NotInitialized result is parked in the shared BridgeState, and a retry
 * routine feeds it back through the same methods that parked it. The pending flags tell the
 * routines whether work is left; the running flags keep a second routine from being started beside
 * a running one.
 */
#include "consent/AnalyticsConsentBridge.h"

#include "consent/ConsentLog.h"
#include "consent/IAnalyticsConsentSdk.h"
#include "platform/core/Prefs.h"
#include "platform/core/StaticReset.h"
#include "platform/routine/RoutineRunner.h"

#include <memory>

namespace stopgo::consent {

namespace {

constexpr std::string_view kBridge = "[AnalyticsConsentBridge] ";

// For each kind of request, the pending flag says that it still waits for the SDK and the running
// flag that a routine is already looping on it. They change separately: each retry clears the
// pending flag and may set it again while the running flag stays true.
struct BridgeState {
    IAnalyticsConsentSdk* sdk = nullptr;
    bool hasPendingConsent = false;
    bool hasPendingAnalyticsCollectionEnabled = false;
    bool retryRunning = false;
    bool retryAnalyticsCollectionRunning = false;
    ConsentSignals pending;
    ConsentSignals last;
    std::unique_ptr<platform::RoutineRunner> routines;
};

BridgeState& State() {
    static BridgeState state;
    // The hook is a static as well, so it is constructed once, on first use. Its callback assigns
    // a fresh BridgeState, which drops the SDK pointer, the flags and the routine runner together.
    static platform::StaticResetHook hook{[] { State() = BridgeState{}; }};
    return state;
}

platform::RoutineRunner& Routines() {
    auto& state = State();
    // Made on first use, so once a reset has emptied the state the next retry gets a new runner.
    if (!state.routines) {
        state.routines = std::make_unique<platform::RoutineRunner>("AnalyticsConsentBridge");
    }
    return *state.routines;
}

void Info(std::string_view message) {
    ConsentLog::Log(std::string(kBridge) + std::string(message));
}
void Warn(std::string_view message) {
    ConsentLog::LogWarning(std::string(kBridge) + std::string(message));
}
void Error(std::string_view message) {
    ConsentLog::LogError(std::string(kBridge) + std::string(message));
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

} // namespace

void AnalyticsConsentBridge::SetSdk(IAnalyticsConsentSdk* sdk) {
    State().sdk = sdk;
}

bool AnalyticsConsentBridge::IsSdkAvailable() {
    return State().sdk != nullptr;
}

const ConsentSignals& AnalyticsConsentBridge::LastSignals() {
    return State().last;
}

bool AnalyticsConsentBridge::HasPendingConsent() {
    return State().hasPendingConsent;
}

bool AnalyticsConsentBridge::HasPendingAnalyticsCollectionEnabled() {
    return State().hasPendingAnalyticsCollectionEnabled;
}

void AnalyticsConsentBridge::SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData,
                                               bool adPersonalization) {
    auto& state = State();
    const ConsentSignals signals{analyticsStorage, adStorage, adUserData, adPersonalization};
    state.last = signals;
    if (!state.sdk) {
        Warn("Analytics SDK not found. Consent signals will not be applied.");
        return;
    }
    // Without a consent call the collection switch is the only lever left: one granted signal is
    // enough to turn it on, while four denied signals leave the switch untouched.
    if (!state.sdk->HasSetConsent()) {
        Warn("Consent signals skipped: SetConsent method unavailable.");
        if (signals.AnyGranted()) {
            SetAnalyticsCollectionEnabled(true);
        }
        return;
    }
    const auto result = state.sdk->SetConsent(signals);
    if (result.outcome == IAnalyticsConsentSdk::Outcome::NotInitialized) {
        // Newly parked signals replace older ones, so the retry sends the set parked last.
        state.pending = signals;
        state.hasPendingConsent = true;
        Warn("Analytics SDK is not initialized yet; consent signals will be retried.");
        // A routine that is already running finds the flag just set when it next tests its loop
        // condition, so it needs no second one beside it.
        if (!state.retryRunning) {
            Routines().Start(RetryConsent());
        }
        return;
    }
    // A failure is final: no pending flag is set, so nothing retries it, and collection is not
    // switched on either.
    if (result.outcome == IAnalyticsConsentSdk::Outcome::Failed) {
        Error("Failed to set consent: " + result.error);
        return;
    }
    Info(std::string("Consent signals applied: analytics=") + Bool(analyticsStorage) +
         " adStorage=" + Bool(adStorage) + " adUserData=" + Bool(adUserData) +
         " adPersonalization=" + Bool(adPersonalization));
    // Collection stays off when the player refused everything: switching it on would collect anyway.
    if (signals.AnyGranted()) {
        SetAnalyticsCollectionEnabled(true);
    }
}

void AnalyticsConsentBridge::SetConsent(bool granted) {
    SetConsentSignals(granted, granted, granted, granted);
}

// Each character answers one purpose, '1' meaning consent, and a missing character counts as
// refused. "1111" grants all four signals, "1000" grants all but ad personalisation, and "0001"
// grants none, because the fourth purpose counts only together with the first.
ConsentSignals AnalyticsConsentBridge::SignalsFromPurposes(std::string_view purposes) {
    const bool purpose1 = !purposes.empty() && purposes[0] == '1';
    const bool purpose4 = purposes.size() >= 4 && purposes[3] == '1';
    return {purpose1, purpose1, purpose1, purpose4 && purpose1};
}

void AnalyticsConsentBridge::ApplyConsentFromForm() {
    const std::string purposes = platform::Prefs::GetString(kPurposeConsentsKey);
    // Missing answers are not treated as a refusal: the method leaves before SetConsentSignals, so
    // the last signals stay as they were.
    if (purposes.empty()) {
        Info(std::string(kPurposeConsentsKey) + " is empty, skipping consent apply.");
        return;
    }
    const ConsentSignals signals = SignalsFromPurposes(purposes);
    Info(std::string(kPurposeConsentsKey) + ": " + purposes + ", purpose1=" + Bool(signals.analyticsStorage) +
         ", purpose4=" + Bool(purposes.size() >= 4 && purposes[3] == '1'));
    SetConsentSignals(signals.analyticsStorage, signals.adStorage, signals.adUserData,
                      signals.adPersonalization);
}

void AnalyticsConsentBridge::SetAnalyticsCollectionEnabled(bool enabled) {
    auto& state = State();
    if (!state.sdk) {
        Warn("Analytics SDK not found. Analytics collection is left as it is.");
        return;
    }
    if (!state.sdk->HasAnalyticsCollectionSwitch()) {
        return;
    }
    const auto result = state.sdk->SetAnalyticsCollectionEnabled(enabled);
    if (result.outcome == IAnalyticsConsentSdk::Outcome::NotInitialized) {
        state.hasPendingAnalyticsCollectionEnabled = true;
        Warn("Analytics SDK is not initialized yet; analytics collection will be retried.");
        if (!state.retryAnalyticsCollectionRunning) {
            Routines().Start(RetryAnalyticsCollection());
        }
        return;
    }
    if (result.outcome == IAnalyticsConsentSdk::Outcome::Failed) {
        Error("Failed to set analytics collection: " + result.error);
        return;
    }
    Info(std::string("Analytics collection enabled: ") + Bool(enabled));
}

void AnalyticsConsentBridge::ApplyPendingConsent() {
    auto& state = State();
    if (!state.hasPendingConsent) {
        return;
    }
    // Cleared before the call because SetConsentSignals sets it again if the SDK is still not
    // initialised. Clearing it afterwards would wipe that new request and end the retry loop too
    // early.
    state.hasPendingConsent = false;
    Info("Applying pending consent signals.");
    const ConsentSignals p = state.pending;
    SetConsentSignals(p.analyticsStorage, p.adStorage, p.adUserData, p.adPersonalization);
}

platform::Routine AnalyticsConsentBridge::RetryConsent() {
    State().retryRunning = true;
    int attempts = 0;
    while (State().hasPendingConsent) {
        // The limit is tested before the wait. If the 60th attempt parks the signals again, the
        // next pass finds attempts at 60, drops the request and leaves the loop; a 60th attempt
        // that succeeds ends it through the loop condition instead.
        if (attempts >= MaxRetryAttempts) {
            State().hasPendingConsent = false;
            Warn("Gave up applying the pending consent signals after 60 s.");
            break;
        }
        co_await platform::RealSeconds{1.f};
        ++attempts;
        ApplyPendingConsent();
    }
    State().retryRunning = false;
}

platform::Routine AnalyticsConsentBridge::RetryAnalyticsCollection() {
    State().retryAnalyticsCollectionRunning = true;
    int attempts = 0;
    while (State().hasPendingAnalyticsCollectionEnabled) {
        if (attempts >= MaxRetryAttempts) {
            State().hasPendingAnalyticsCollectionEnabled = false;
            Warn("Gave up enabling analytics collection after 60 s.");
            break;
        }
        co_await platform::RealSeconds{1.f};
        ++attempts;
        // Cleared first so that the flag afterwards tells the outcome of this attempt: still false
        // ends the loop, set again by a NotInitialized result asks for another second of waiting.
        State().hasPendingAnalyticsCollectionEnabled = false;
        SetAnalyticsCollectionEnabled(true);
    }
    State().retryAnalyticsCollectionRunning = false;
}

} // namespace stopgo::consent
