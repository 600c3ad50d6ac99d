#pragma once

#include "platform/rx/Subscription.h"
#include "platform/sdk/analytics/AnalyticsParameter.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace stopgo::platform {

// The local analytics, remote-configuration and messaging SDK. Events and user properties go to
// AnalyticsEventSink (analytics.jsonl); fetched values come from <dataDir>/remote_config.json (an
// object of name -> value) with the developer settings' "remoteValues" section over it. How each
// step answers comes from the "analytics" and "remoteConfig" sections (AnalyticsSdkSettings.h).
// Every asynchronous step answers on a later Tick, never inside the call. Class-level, as the SDK
// is one per process. Main thread only.
class AnalyticsSdk {
public:
    static constexpr const char* kRemoteConfigFileName = "remote_config.json";
    static constexpr const char* kMessagingToken = "local-messaging-token";
    // The A/B test the local server assigns when remote_config.json and "remoteValues" name none.
    static constexpr const char* kDefaultAbTestName = "local_test";
    static constexpr const char* kDefaultAbTestGroup = "a";

    enum class DependencyStatus { Available, Unavailable };
    enum class LastFetchStatus { Success, Failure, Pending };
    using DefaultValue = std::variant<bool, double, std::string>;

    // Reads remote_config.json from dataDir at each fetch from now on; without it only "remoteValues".
    static void Open(const std::filesystem::path& dataDir);
    // Once a frame: runs the answers due.
    static void Tick();
    static std::size_t PendingAnswers();

    // Messaging: the device token arrives once per run, on a later frame, to whoever listens then.
    [[nodiscard]] static Subscription SubscribeTokenReceived(std::function<void(const std::string&)> onToken);

    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsAnalyticsCollectionEnabled();
    static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& params = {});
    static void SetUserProperty(std::string_view name, std::string_view value);

    static void SetConfigSettings(int fetchTimeoutMs, std::int64_t minimumFetchIntervalMs,
                                  std::function<void()> onSet);
    static void SetDefaults(std::map<std::string, DefaultValue> defaults, std::function<void()> onSet);
    // onFetched(completed): false when the fetch task faulted; the status tells the rest.
    static void Fetch(std::int64_t cacheExpirationMs, std::function<void(bool completed)> onFetched);
    static LastFetchStatus GetLastFetchStatus();
    // Frame of the last answered fetch; -1 before.
    static std::int64_t LastFetchFrame();
    // Makes the fetched values the active ones.
    static void Activate(std::function<void()> onActivated);
    // The active value of name as text (a fetched value, else a default); nullopt for neither.
    static std::optional<std::string> GetValue(std::string_view name);
};

} // namespace stopgo::platform
