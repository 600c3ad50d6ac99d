#pragma once

#include "frame/records/ERainbowWheelRewardType.h"

#include <string>

namespace stopgo::frame::Data::Progress {

// One segment of a rolled wheel: what it pays.
struct RainbowWheelSegmentModel {
    ERainbowWheelRewardType RewardType = ERainbowWheelRewardType::Coins;
    int RewardAmount = 0;
    std::string RewardId; // skin id of a skin segment

    bool operator==(const RainbowWheelSegmentModel&) const = default;

    template <class V> void Fields(V& v) {
        v("RewardType", RewardType);
        v("RewardAmount", RewardAmount);
        v("RewardId", RewardId);
    }
};

} // namespace stopgo::frame::Data::Progress
