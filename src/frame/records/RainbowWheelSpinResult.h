/*
 * Records one spin's kind, the segment it landed on and the reward itself, as a plain value
 * compared and saved field by field.
 */
#pragma once

#include "frame/records/ERainbowWheelRewardType.h"
#include "frame/records/ERainbowWheelSpinType.h"

#include <string>

namespace stopgo::frame::Data::Progress {

// A spin whose reward has not been handed out yet.
struct RainbowWheelSpinResult {
    ERainbowWheelSpinType SpinType = ERainbowWheelSpinType::Free;
    int SegmentIndex = 0;
    // The reward stands beside the index, so it can be read without the wheel's segment list.
    ERainbowWheelRewardType RewardType = ERainbowWheelRewardType::Coins;
    int RewardAmount = 0;
    std::string RewardId;

    bool operator==(const RainbowWheelSpinResult&) const = default;

    template <class V> void Fields(V& v) {
        v("SpinType", SpinType);
        v("SegmentIndex", SegmentIndex);
        v("RewardType", RewardType);
        v("RewardAmount", RewardAmount);
        v("RewardId", RewardId);
    }
};

} // namespace stopgo::frame::Data::Progress
