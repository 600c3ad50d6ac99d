#pragma once

#include "consent/ConsentSignals.h"
#include "platform/routine/Routine.h"

#include <string>
#include <string_view>

namespace stopgo::consent {

class IAnalyticsConsentSdk;

// Hands the player's consent to the analytics SDK as four signals and switches its collection on.
// The game may run without that SDK (nothing is then done); an SDK that is present but not yet
// initialised is retried once a second, at most 60 times, on real time. Class-level, main thread.
class AnalyticsConsentBridge {
public:
    static constexpr int MaxRetryAttempts = 60;
    static constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";

    // The analytics SDK, once it exists; nullptr when it is gone. Not owned.
    static void SetSdk(IAnalyticsConsentSdk* sdk);
    static bool IsSdkAvailable();

    static void SetConsentSignals(bool analyticsStorage, bool adStorage, bool adUserData,
                                  bool adPersonalization);
    static void SetConsent(bool granted);
    // Signals from the consent form's stored purpose answers: the first purpose grants storage and
    // ad user data, the fourth (with the first) ad personalisation.
    static void ApplyConsentFromForm();
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void ApplyPendingConsent();

    // The signals from a purpose-consent text ("1111111111", ...), as ApplyConsentFromForm reads them.
    static ConsentSignals SignalsFromPurposes(std::string_view purposes);
    // The last signals the consent package decided (all denied until then), whether or not an SDK
    // took them.
    static const ConsentSignals& LastSignals();
    static bool HasPendingConsent();
    static bool HasPendingAnalyticsCollectionEnabled();

private:
    static platform::Routine RetryConsent();
    static platform::Routine RetryAnalyticsCollection();
};

} // namespace stopgo::consent
