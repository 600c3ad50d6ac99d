#pragma once

namespace stopgo::frame {

// The "standInAds" section of dev_settings.json: which ads the local ads service has ready from
// start-up (both off by default, as before any ad network has filled).
struct StandInAdsSettings {
    bool rewardedLoaded = false;
    bool interstitialLoaded = false;

    template <class V> void Fields(V& v) {
        v("rewardedLoaded", rewardedLoaded);
        v("interstitialLoaded", interstitialLoaded);
    }
};

} // namespace stopgo::frame
