#include "integration/sdkloading/SdkKeys.h"

#include "frame/staticdata/AdsIdentifiers.h"
#include "platform/sdk/dev/DevSettings.h"

namespace stopgo::integration {

SdkKeys SdkKeys::Read() {
    SdkKeys keys = platform::DevSettings::Read<SdkKeys>("sdkKeys");
    // Keys the settings leave out come from the build's ad account.
    const frame::AdsIdentifiers& account = frame::AdsIdentifiers::Get();
    if (keys.mediationSdkKey.empty()) {
        keys.mediationSdkKey = account.SdkKey;
    }
    if (keys.headerBiddingAppId.empty()) {
        keys.headerBiddingAppId = account.HeaderBiddingAppId;
    }
    return keys;
}

} // namespace stopgo::integration
