#pragma once

#include <string>

namespace stopgo::consent {

// The four consent signals the analytics SDK is given, each granted or denied.
struct ConsentSignals {
    bool analyticsStorage = false;
    bool adStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;

    static ConsentSignals All(bool granted) { return {granted, granted, granted, granted}; }
    bool AnyGranted() const { return analyticsStorage || adStorage || adUserData || adPersonalization; }
    // "analytics_storage=granted ad_storage=denied ..."
    std::string Text() const;

    bool operator==(const ConsentSignals&) const = default;
};

} // namespace stopgo::consent
