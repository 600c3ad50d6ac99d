#pragma once

#include "integration/sdkloading/LoadingOperation.h"

#include <functional>

namespace stopgo::integration {

// Starts the social SDK; its completion only logs.
class SocialSdkLoader final : public LoadingOperation {
public:
    SocialSdkLoader();
    void Load() override;

private:
    std::function<void()> _onInitialized; // made once, reused by every start
};

} // namespace stopgo::integration
