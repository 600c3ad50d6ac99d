#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stopgo::platform {

// The local attribution SDK: what it would report goes to AnalyticsEventSink marked "attribution"
// (the customer user id only as IdMask's hash). The "attribution" section of the developer
// settings: {"latencyFrames": 1, "neverStarts": false}. Start completes on a later Tick. Class-level,
// one per process. Main thread only.
class AttributionSdk {
public:
    static constexpr const char* kSdkName = "attribution";
    static constexpr const char* kVersion = "6.0.0-local";
    // The SDK's name for the ad-mediation network the game uses.
    static constexpr const char* kMediationNetwork = "applovin_max_sdk";

    static void Tick();
    static std::size_t PendingAnswers();

    static void SetCustomerUserId(std::string_view id);
    static void SetIsDebug(bool debug);
    // devKey is the publisher's key: kept, never written anywhere.
    static void InitSdk(std::string_view devKey, std::string_view appId);
    static void StartSdk();
    static bool IsStarted();
    static const char* GetSdkVersion() { return kVersion; }
    static void UpdateServerUninstallToken(std::string_view token);

    static void LogAdRevenue(std::string_view monetizationNetwork, std::string_view mediationNetwork,
                             std::string_view currency, double revenue,
                             const std::vector<std::pair<std::string, std::string>>& extras);
};

} // namespace stopgo::platform
