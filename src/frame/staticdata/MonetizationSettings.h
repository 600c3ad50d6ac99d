#pragma once

namespace stopgo::frame {

// Coin multipliers of a watched rewarded ad on the result screens.
struct MonetizationSettings {
    int BonusLevelAdsRewardMultiplier = 3;
    int EndlessLevelAdsRewardMultiplier = 3;

    bool operator==(const MonetizationSettings&) const = default;

    template <class V> void Fields(V& v) {
        v("BonusLevelAdsRewardMultiplier", BonusLevelAdsRewardMultiplier);
        v("EndlessLevelAdsRewardMultiplier", EndlessLevelAdsRewardMultiplier);
    }
};

} // namespace stopgo::frame
