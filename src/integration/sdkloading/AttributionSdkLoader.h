#pragma once

#include "integration/sdkloading/LoadingOperation.h"

#include <string>

namespace stopgo::integration {

// Starts the attribution SDK with the application id as customer user id when it was obtained.
class AttributionSdkLoader final : public LoadingOperation {
public:
    void Load() override;

    const std::string& AppId() const { return _appId; }
    bool IsDebug() const { return false; }

private:
    std::string _appId; // the SDK is initialised without one
};

} // namespace stopgo::integration
