#pragma once

#include "consent/IAnalyticsConsentSdk.h"

namespace stopgo::consent {

// The game's analytics SDK as the consent bridge drives it: it has the collection switch and takes
// no consent signals of its own.
class AnalyticsSdkConsent final : public IAnalyticsConsentSdk {
public:
    static AnalyticsSdkConsent& Instance();

    bool HasSetConsent() const override { return false; }
    Result SetConsent(const ConsentSignals& signals) override;
    Result SetAnalyticsCollectionEnabled(bool enabled) override;
};

} // namespace stopgo::consent
