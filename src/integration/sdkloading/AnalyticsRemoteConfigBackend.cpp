/*
 * Forwards both calls to the static analytics SDK and keeps no state, so an instance made on the
 * stack for one read, as RemoteConfigLoader does, is enough.
 */
#include "integration/sdkloading/AnalyticsRemoteConfigBackend.h"

#include "platform/sdk/analytics/AnalyticsSdk.h"

namespace stopgo::integration {

std::optional<std::string> AnalyticsRemoteConfigBackend::GetValue(std::string_view name) const {
    return platform::AnalyticsSdk::GetValue(name);
}

void AnalyticsRemoteConfigBackend::SetUserProperty(std::string_view name, std::string_view value) {
    platform::AnalyticsSdk::SetUserProperty(name, value);
}

} // namespace stopgo::integration
