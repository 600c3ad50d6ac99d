#pragma once

#include "frame/records/ERainbowWheelRewardType.h"

namespace stopgo::frame {

// One configured segment of a reward wheel.
struct RainbowWheelSegmentConfig {
    Data::Progress::ERainbowWheelRewardType RewardType = Data::Progress::ERainbowWheelRewardType::Coins;
    int RewardAmount = 0; // coins; read only for Coins
    int Weight = 0;       // relative chance

    bool operator==(const RainbowWheelSegmentConfig&) const = default;

    template <class V> void Fields(V& v) {
        v("RewardType", RewardType);
        v("RewardAmount", RewardAmount);
        v("Weight", Weight);
    }
};

} // namespace stopgo::frame
