#pragma once

#include <string_view>

namespace stopgo::types {

// Coins: bought for Cost coins; RewardedVideo: unlocked after Cost watched rewarded ads.
enum class CharacterPricing : int {
    Coins = 0,
    RewardedVideo = 1,
};

std::string_view NameOf(CharacterPricing value);

} // namespace stopgo::types
