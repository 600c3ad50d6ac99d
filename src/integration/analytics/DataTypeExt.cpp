/*
 * Maps two enumerations to fixed lower-case texts; the returned views point at string literals, so
 * they stay valid for the whole run.
 */
#include "integration/analytics/DataTypeExt.h"

#include <array>

namespace stopgo::integration {

std::string_view DataTypeExt::CachedString(types::AdType type) {
    switch (type) {
    case types::AdType::Rewarded:
        return "rewarded";
    case types::AdType::Interstitial:
        return "interstitial";
    case types::AdType::Banner:
        return "banner";
    default:
        return "unknown";
    }
}

std::string_view DataTypeExt::CachedColor(LogColor color) {
    static constexpr std::array<std::string_view, 11> kNames{
        "white", "red", "green", "blue", "black", "yellow", "orange", "magenta", "cyan", "gray", "grey"};
    const auto index = static_cast<std::size_t>(color);
    // The names follow LogColor's declaration order: Gray is 9 and gives "gray", while a value
    // cast from 11 gives "white".
    return index < kNames.size() ? kNames[index] : "white";
}

} // namespace stopgo::integration
