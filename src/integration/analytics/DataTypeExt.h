#pragma once

#include "types/AdType.h"

#include <string_view>

namespace stopgo::integration {

// The colours of the log's colour mark-up.
enum class LogColor { White, Red, Green, Blue, Black, Yellow, Orange, Magenta, Cyan, Gray, Grey };

// Analytics and log texts of small enumerations.
class DataTypeExt {
public:
    // "rewarded", "interstitial", "banner"; "unknown" for anything else.
    static std::string_view CachedString(types::AdType type);
    // The colour's lower-case name; "white" for anything else.
    static std::string_view CachedColor(LogColor color);
};

} // namespace stopgo::integration
