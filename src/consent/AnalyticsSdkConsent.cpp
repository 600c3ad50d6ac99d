/*
 * Adapts the platform's analytics SDK to the interface the consent bridge calls; since
 * HasSetConsent is false, the bridge goes straight to the collection switch and does not reach
 * SetConsent.
 */
#include "consent/AnalyticsSdkConsent.h"

#include "platform/sdk/analytics/AnalyticsSdk.h"

namespace stopgo::consent {

AnalyticsSdkConsent& AnalyticsSdkConsent::Instance() {
    static AnalyticsSdkConsent sdk;
    return sdk;
}

IAnalyticsConsentSdk::Result AnalyticsSdkConsent::SetConsent(const ConsentSignals&) {
    return {Outcome::Failed, "this analytics SDK takes no consent signals"};
}

IAnalyticsConsentSdk::Result AnalyticsSdkConsent::SetAnalyticsCollectionEnabled(bool enabled) {
    platform::AnalyticsSdk::SetAnalyticsCollectionEnabled(enabled);
    return {};
}

} // namespace stopgo::consent
