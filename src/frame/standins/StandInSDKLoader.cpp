#include "frame/standins/StandInSDKLoader.h"

#include "frame/remoteconfig/RemoteConfigFetchState.h"
#include "frame/staticdata/AdsIdentifiers.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/sdk/ads/HeaderBiddingSdk.h"

namespace stopgo::frame {

void StandInSDKLoader::Load() {
    _routines.Start(CompleteFetchNextFrame());
    // The ad SDKs start here, header bidding first; the ads service hears the mediation SDK's
    // "initialised" callback.
    const AdsIdentifiers& ids = AdsIdentifiers::Get();
    platform::HeaderBiddingSdk::Instance().Initialize(ids.HeaderBiddingAppId);
    auto& mediation = platform::AdMediationSdk::Instance();
    mediation.SetSdkKey(ids.SdkKey);
    mediation.SetVerboseLogging(true);
    mediation.Initialize();
}

platform::Routine StandInSDKLoader::CompleteFetchNextFrame() {
    co_await platform::NextFrame{};
    RemoteConfigFetchState::CompleteFetch();
}

} // namespace stopgo::frame
