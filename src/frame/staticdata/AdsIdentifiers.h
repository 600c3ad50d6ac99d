#pragma once

#include <string>

namespace stopgo::frame {

// The publisher's ad account: the mediation SDK key and ad-unit ids, the header-bidding application
// and slot ids. Build configuration (assets/StaticData/AdsIdentifiers.json), never code; none of
// them is ever written to a log or a developer file.
struct AdsIdentifiers {
    static constexpr const char* kAssetPath = "StaticData/AdsIdentifiers.json";

    std::string SdkKey;
    std::string BannerAdId;
    std::string InterstitialAdId;
    std::string RewardedAdId;
    std::string MrecAdId;
    std::string HeaderBiddingAppId;
    std::string BannerSlotId;
    std::string InterstitialSlotId;
    std::string RewardedVideoSlotId;

    // The asset's values, read once per process; empty values (with one error line) when it is
    // missing or malformed, so the ads simply do not load.
    static const AdsIdentifiers& Get();
    // Reads the asset again (tests).
    static void Reload();

    template <class V> void Fields(V& v) {
        v("SdkKey", SdkKey);
        v("BannerAdId", BannerAdId);
        v("InterstitialAdId", InterstitialAdId);
        v("RewardedAdId", RewardedAdId);
        v("MrecAdId", MrecAdId);
        v("HeaderBiddingAppId", HeaderBiddingAppId);
        v("BannerSlotId", BannerSlotId);
        v("InterstitialSlotId", InterstitialSlotId);
        v("RewardedVideoSlotId", RewardedVideoSlotId);
    }
};

} // namespace stopgo::frame
