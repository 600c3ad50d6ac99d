#pragma once

namespace stopgo::frame::Data::Progress {

// What a reward-wheel segment pays.
enum class ERainbowWheelRewardType : int {
    Coins = 0,
    CommonSkin = 1,
    SpecialSkin = 2,
};

} // namespace stopgo::frame::Data::Progress
