#pragma once

#include "frame/staticdata/CharacterList.h"
#include "frame/staticdata/RainbowWheelSegmentConfig.h"

#include <vector>

namespace stopgo::frame {

// The reward wheel: its two wheels' segments in wheel order, unlock and spin rules, and the spin
// animation (seconds).
struct RainbowWheelStaticData {
    std::vector<RainbowWheelSegmentConfig> FreeWheelSegments;
    std::vector<RainbowWheelSegmentConfig> RewardedWheelSegments;
    int UnlockAfterLevel = 3; // finished normal levels
    int LevelsPerFreeSpin = 20;
    int MaxFreeSpins = 1;
    int MaxRewardedSpins = 4;           // per cycle
    frame::CharacterList CharacterList; // not read by the wheel; the catalogue is CharacterStaticData's
    int FallbackCoinsAmount = 500;
    float AccelerationDuration = 1.f;
    float SpinDuration = 4.f;
    int FullRotations = 5;
    float StopDuration = 1.2f;

    bool operator==(const RainbowWheelStaticData&) const = default;

    template <class V> void Fields(V& v) {
        v("_freeWheelSegments", FreeWheelSegments);
        v("_rewardedWheelSegments", RewardedWheelSegments);
        v("_unlockAfterLevel", UnlockAfterLevel);
        v("_levelsPerFreeSpin", LevelsPerFreeSpin);
        v("_maxFreeSpins", MaxFreeSpins);
        v("_maxRewardedSpins", MaxRewardedSpins);
        v("_characterList", CharacterList);
        v("_fallbackCoinsAmount", FallbackCoinsAmount);
        v("_accelerationDuration", AccelerationDuration);
        v("_spinDuration", SpinDuration);
        v("_fullRotations", FullRotations);
        v("_stopDuration", StopDuration);
    }
};

} // namespace stopgo::frame
