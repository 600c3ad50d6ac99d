#pragma once

#include <string>

namespace stopgo::integration {

// The ad formats whose paid impressions the ad-mediation SDK reports.
enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };

// One paid impression as the ad-mediation SDK reports it (revenue in US dollars).
struct AdImpression {
    double Revenue = 0.0;
    std::string NetworkName;
    std::string AdUnitIdentifier;
};

} // namespace stopgo::integration
