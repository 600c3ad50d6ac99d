/*
 * Sets up header bidding through static calls, then configures and initialises the ad-mediation
 * SDK through the injected pointer. Both take their keys from one SdkKeys::Read, which fills
 * missing ones from the ad account.
 */
#include "integration/sdkloading/MediationSdkLoader.h"

#include "integration/sdkloading/IMediationSdk.h"
#include "integration/sdkloading/SdkKeys.h"
#include "platform/core/Log.h"
#include "platform/sdk/headerbidding/HeaderBiddingSdk.h"

namespace stopgo::integration {

void MediationSdkLoader::Load() {
    platform::Log::Info("<color=yellow>[SDKLoader] starting header bidding and the ad-mediation SDK</color>");
    const SdkKeys keys = SdkKeys::Read();
    using platform::HeaderBiddingSdk;
    HeaderBiddingSdk::Init(keys.headerBiddingAppId);
    HeaderBiddingSdk::SetTesting(false);
    HeaderBiddingSdk::SetLogging(false);
    HeaderBiddingSdk::SetGeolocation(false);
    HeaderBiddingSdk::SetCustomMraidPolicy();
    HeaderBiddingSdk::SetMediationNetwork("max");
    HeaderBiddingSdk::SetSupportedMraidVersions({"1.0", "2.0", "3.0"});

    // This check comes after the header-bidding calls, so those have been made even when there is
    // no mediation SDK.
    if (!_mediationSdk) {
        platform::Log::Warning("[SDKLoader] no ad-mediation SDK in this build; ads stay unavailable");
        return;
    }
    // Reached when neither the settings nor the ad account supplied a key; it is logged and
    // initialisation goes on.
    if (keys.mediationSdkKey.empty()) {
        platform::Log::Warning("[SDKLoader] sdkKeys.mediationSdkKey is not set");
    }
    // The key and the logging level are set before InitializeSdk, so they are in place when
    // initialisation begins.
    _mediationSdk->SetSdkKey(keys.mediationSdkKey);
    _mediationSdk->SetVerboseLogging(true);
    _mediationSdk->InitializeSdk();
}

} // namespace stopgo::integration
