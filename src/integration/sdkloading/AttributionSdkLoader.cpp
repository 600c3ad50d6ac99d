/*
 * Configures the attribution SDK and then starts it: the customer user id and the debug flag
 * first, then InitSdk, then StartSdk. The user id comes from the state SDKLoader filled earlier in
 * the run.
 */
#include "integration/sdkloading/AttributionSdkLoader.h"

#include "integration/sdkloading/SDKLoader.h"
#include "integration/sdkloading/SdkKeys.h"
#include "platform/core/Log.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "platform/sdk/identity/IdMask.h"

namespace stopgo::integration {

void AttributionSdkLoader::Load() {
    using platform::AttributionSdk;
    platform::Log::Info("<color=green>[SDKLoader] starting the attribution SDK</color>");
    // Without an obtained id the start still goes on, just with no customer user id set. The log
    // gets a masked form, never the plain id.
    if (SDKLoader::UserIdRequestSuccess()) {
        AttributionSdk::SetCustomerUserId(SDKLoader::UserId());
        platform::Log::Info("[SDKLoader] attribution customer user id: " +
                            platform::IdMask::Mask(SDKLoader::UserId()));
    }
    AttributionSdk::SetIsDebug(IsDebug());
    const SdkKeys keys = SdkKeys::Read();
    // An empty key is warned about but does not stop the start; the calls below still run with it.
    if (keys.attributionDevKey.empty()) {
        platform::Log::Warning("[SDKLoader] sdkKeys.attributionDevKey is not set");
    }
    AttributionSdk::InitSdk(keys.attributionDevKey, _appId);
    AttributionSdk::StartSdk();
    platform::Log::Info(std::string("[SDKLoader] attribution SDK version ") +
                        AttributionSdk::GetSdkVersion());
}

} // namespace stopgo::integration
