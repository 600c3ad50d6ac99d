#pragma once

#include "consent/ConsentSignals.h"

#include <string>

namespace stopgo::consent {

// What the consent package needs of the analytics SDK: its consent signals and its collection
// switch. The SDK may be present before it is initialised; a call then answers NotInitialized and
// the bridge tries again later.
class IAnalyticsConsentSdk {
public:
    enum class Outcome { Ok, NotInitialized, Failed };
    struct Result {
        Outcome outcome = Outcome::Ok;
        std::string error; // for Failed
    };

    virtual ~IAnalyticsConsentSdk() = default;
    // False when this SDK takes no consent signals (only the collection switch).
    virtual bool HasSetConsent() const { return true; }
    virtual Result SetConsent(const ConsentSignals& signals) = 0;
    // False when this SDK has no collection switch.
    virtual bool HasAnalyticsCollectionSwitch() const { return true; }
    virtual Result SetAnalyticsCollectionEnabled(bool enabled) = 0;
};

} // namespace stopgo::consent
