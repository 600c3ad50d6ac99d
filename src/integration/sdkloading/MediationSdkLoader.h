#pragma once

#include "integration/sdkloading/LoadingOperation.h"

namespace stopgo::integration {

class IMediationSdk;

// Starts header bidding, then the ad-mediation SDK, with the publisher's keys from SdkKeys.
class MediationSdkLoader final : public LoadingOperation {
public:
    // mediationSdk may be null in a build without the ad-mediation SDK (logged, nothing started).
    explicit MediationSdkLoader(IMediationSdk* mediationSdk) : _mediationSdk(mediationSdk) {}
    void Load() override;

private:
    IMediationSdk* _mediationSdk;
};

} // namespace stopgo::integration
