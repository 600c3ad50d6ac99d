#pragma once

#include "frame/remoteconfig/RemoteConfigValues.h"
#include "integration/sdkloading/LoadingOperation.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/Subscription.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace stopgo::frame {
class IStaticDataService;
class RemoteConfigProvider;
} // namespace stopgo::frame

namespace stopgo::integration {

// Starts the analytics, remote-configuration and messaging SDK and fetches the remote values: the
// dependency check, analytics collection, the fetch settings, the defaults from the settings asset,
// then fetch and activate. A successful fetch hands the values to the remote configuration, sets
// the completed flag and raises the completed event; a failed one sets only the failed flag. No
// retry within the run.
class RemoteConfigLoader final : public LoadingOperation {
public:
    static constexpr int kFetchTimeoutMs = 5000;
    static constexpr std::int64_t kMinimumFetchIntervalMs = 3'600'000;

    RemoteConfigLoader(frame::IStaticDataService& staticDataService,
                       frame::RemoteConfigProvider& remoteConfig);
    ~RemoteConfigLoader() override;

    void Load() override;

    // The run's fetch state (kept in frame::RemoteConfigFetchState, which the start-up wait reads).
    static bool IsRemoteConfigFetchCompleted();
    static bool IsRemoteConfigFetchFailed();
    [[nodiscard]] static platform::Subscription OnRemoteConfigFetchCompleted(std::function<void()> handler);

    // Every default by name: the text of a string default's text asset when it has one. A name met
    // twice throws std::invalid_argument naming it.
    static void FillDefaults(const frame::RemoteConfigValues& values,
                             std::map<std::string, platform::AnalyticsSdk::DefaultValue>& defaults);

private:
    void LoadRemoteConfig();
    platform::Routine InitializeRemoteConfigAsync();
    void OnFetchComplete(bool completed);

    frame::IStaticDataService& _staticDataService;
    frame::RemoteConfigProvider& _remoteConfig;
    frame::RemoteConfigValues _remoteConfigValues;
    platform::Subscription _tokenSubscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // SDK answers after us do nothing
    platform::RoutineRunner _routines{"RemoteConfigLoader"};
};

} // namespace stopgo::integration
