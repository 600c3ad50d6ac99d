#pragma once

#include "types/CharacterPricing.h"

#include <string_view>

namespace stopgo::features {

// Analytics texts of the skin records.
class CharacterDataExt {
public:
    // "specific_currency" for Coins, "specific_ads" for RewardedVideo, "unknown" otherwise.
    static std::string_view CachedString(types::CharacterPricing pricing);
};

} // namespace stopgo::features
