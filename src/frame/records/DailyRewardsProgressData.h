#pragma once

#include <cstdint>

namespace stopgo::frame::Data::Progress {

// The daily-rewards calendar's progress; times are Unix seconds (UTC), 0 for never.
struct DailyRewardsProgressData {
    int ClaimedRewardsCount = 0;
    std::int64_t LastClaimTime = 0;
    std::int64_t LastOneMoreRewardTime = 0;
    std::int64_t LastDayCheckTime = 0;

    bool operator==(const DailyRewardsProgressData&) const = default;

    template <class V> void Fields(V& v) {
        v("ClaimedRewardsCount", ClaimedRewardsCount);
        v("LastClaimTime", LastClaimTime);
        v("LastOneMoreRewardTime", LastOneMoreRewardTime);
        v("LastDayCheckTime", LastDayCheckTime);
    }
};

} // namespace stopgo::frame::Data::Progress
