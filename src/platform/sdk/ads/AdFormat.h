#pragma once

#include <string_view>

namespace stopgo::platform {

// The four kinds of ad unit the mediation SDK serves.
enum class AdFormat {
    Interstitial = 0,
    Rewarded = 1,
    Banner = 2,
    MRec = 3,
};

inline constexpr int kAdFormatCount = 4;

// Lower-case name, as the developer files and status lines write it.
constexpr std::string_view NameOf(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::Banner:
        return "banner";
    case AdFormat::MRec:
        return "mrec";
    }
    return "unknown";
}

} // namespace stopgo::platform
