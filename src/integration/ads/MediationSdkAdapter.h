#pragma once

#include "integration/sdkloading/IMediationSdk.h"

namespace stopgo::platform {
class IAdMediationSdk;
}

namespace stopgo::integration {

// The SDK start's view of the ad-mediation SDK (key, logging, initialise) over the process's ad
// network; the ads service hears its "initialised" callback.
class MediationSdkAdapter final : public IMediationSdk {
public:
    explicit MediationSdkAdapter(platform::IAdMediationSdk& sdk) : _sdk(sdk) {}

    void SetSdkKey(std::string_view key) override;
    void SetVerboseLogging(bool verbose) override;
    void InitializeSdk() override;

private:
    platform::IAdMediationSdk& _sdk;
};

} // namespace stopgo::integration
