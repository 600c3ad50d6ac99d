#pragma once

#include <string_view>

namespace stopgo::integration {

// What the SDK start needs of the ad-mediation SDK; its initialised callback goes to the ads
// service, which registered for it before the start.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void InitializeSdk() = 0;
};

} // namespace stopgo::integration
