/*
 * Numbers the ad kinds from 0 without gaps, as NameOf's lookup by position needs.
 */
#pragma once

#include <string_view>

namespace stopgo::types {

enum class AdType : int {
    Unknown = 0,
    Rewarded = 1,
    Interstitial = 2,
    Banner = 3,
};

std::string_view NameOf(AdType value);

} // namespace stopgo::types
