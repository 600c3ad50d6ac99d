/*
 * Maps a skin's pricing to a fixed analytics text; the views point at string literals, so they
 * never dangle.
 */
#include "features/characters/CharacterDataExt.h"

namespace stopgo::features {

std::string_view CharacterDataExt::CachedString(types::CharacterPricing pricing) {
    switch (pricing) {
    case types::CharacterPricing::Coins:
        return "specific_currency";
    case types::CharacterPricing::RewardedVideo:
        return "specific_ads";
    }
    return "unknown";
}

} // namespace stopgo::features
