/*
 * Forwards the key, the logging switch and the start call unchanged to the ad-mediation SDK it
 * references, adding no checks.
 */
#include "integration/ads/MediationSdkAdapter.h"

#include "platform/sdk/ads/IAdMediationSdk.h"

namespace stopgo::integration {

void MediationSdkAdapter::SetSdkKey(std::string_view key) {
    _sdk.SetSdkKey(key);
}

void MediationSdkAdapter::SetVerboseLogging(bool verbose) {
    _sdk.SetVerboseLogging(verbose);
}

void MediationSdkAdapter::InitializeSdk() {
    _sdk.Initialize();
}

} // namespace stopgo::integration
