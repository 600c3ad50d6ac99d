#pragma once

#include "frame/services/ISDKLoader.h"
#include "integration/sdkloading/ILoadingOperation.h"
#include "platform/routine/RoutineRunner.h"

#include <memory>
#include <string>
#include <vector>

namespace stopgo::frame {
class IStaticDataService;
class RemoteConfigProvider;
} // namespace stopgo::frame

namespace stopgo::integration {

class IMediationSdk;

// Starts the outside SDKs once per run: first the application id, which becomes the user id of
// the ad-mediation and attribution SDKs, then the loaders in order (remote configuration, ad
// mediation, social, attribution), each started without waiting for the one before. A loader that
// throws is logged and the next one still starts.
class SDKLoader final : public frame::ISDKLoader {
public:
    SDKLoader(frame::IStaticDataService& staticDataService, frame::RemoteConfigProvider& remoteConfig,
              IMediationSdk* mediationSdk);
    // With the given operations instead of the SDKs' (tests).
    explicit SDKLoader(std::vector<std::unique_ptr<ILoadingOperation>> operations);
    ~SDKLoader() override;

    // False until the application-id request succeeds; then the id. Kept for the rest of the run.
    static bool UserIdRequestSuccess();
    static const std::string& UserId();

    void Load() override;
    void StartLoadingOperations();

private:
    platform::Routine LoadAsync();
    static platform::Routine RequestApplicationId();

    std::vector<std::unique_ptr<ILoadingOperation>> _loadingOperations;
    platform::RoutineRunner _routines{"SDKLoader"};
};

} // namespace stopgo::integration
