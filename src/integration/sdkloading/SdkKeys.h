#pragma once

#include <string>

namespace stopgo::integration {

// The publisher's account keys, from the "sdkKeys" section of the developer settings (a build's own
// settings file in a shipped game). They are handed to the SDKs and never written to the log:
//     "sdkKeys": {"mediationSdkKey": "...", "headerBiddingAppId": "...", "attributionDevKey": "..."}
struct SdkKeys {
    std::string mediationSdkKey;
    std::string headerBiddingAppId;
    std::string attributionDevKey;

    static SdkKeys Read();

    template <class V> void Fields(V& v) {
        v("mediationSdkKey", mediationSdkKey);
        v("headerBiddingAppId", headerBiddingAppId);
        v("attributionDevKey", attributionDevKey);
    }
};

} // namespace stopgo::integration
