/*
 * Groups the wheel's unlock state, spin counters, two separate wheels and one pending spin into a
 * plain value that compares and saves as a whole.
 */
#pragma once

#include "frame/records/RainbowWheelModel.h"
#include "frame/records/RainbowWheelSpinResult.h"

#include <cstdint>

namespace stopgo::frame::Data::Progress {

// The reward wheel's progress and its rolled wheels.
struct RainbowWheelProgressData {
    bool IsUnlocked = false;
    int FreeSpins = 0;
    std::int64_t LastFreeSpinTime = 0; // Unix seconds
    int LevelRewardCheckpoint = 0;
    int RewardedSpinsUsed = 0;
    RainbowWheelModel FreeWheelModel;
    RainbowWheelModel RewardedWheelModel;
    // PendingSpinResult is present even when nothing is pending, and its defaults look like a free
    // spin on segment 0, so this flag has to be checked first.
    bool HasPendingSpinResult = false;
    RainbowWheelSpinResult PendingSpinResult;

    bool operator==(const RainbowWheelProgressData&) const = default;

    // The strings are the keys in the saved JSON; renaming one would cut existing saves off from
    // that field.
    template <class V> void Fields(V& v) {
        v("IsUnlocked", IsUnlocked);
        v("FreeSpins", FreeSpins);
        v("LastFreeSpinTime", LastFreeSpinTime);
        v("LevelRewardCheckpoint", LevelRewardCheckpoint);
        v("RewardedSpinsUsed", RewardedSpinsUsed);
        v("FreeWheelModel", FreeWheelModel);
        v("RewardedWheelModel", RewardedWheelModel);
        v("HasPendingSpinResult", HasPendingSpinResult);
        v("PendingSpinResult", PendingSpinResult);
    }
};

} // namespace stopgo::frame::Data::Progress
