#pragma once

#include "platform/sdk/analytics/AnalyticsParameter.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

// Where the analytics, attribution and social stand-ins deliver what the game sends: one JSON line
// per event or user property, appended to <dataDir>/analytics.jsonl and written to the log, so a
// developer can read what a real back end would have received:
//     {"event":"level_start","params":{"level_number":"1",...}}
//     {"user_property":"ab_group","value":"undefined:undefined"}
//     {"sdk":"attribution","event":"ad_revenue","params":{...}}
// Parameters keep the order they were sent in. Main thread only.
class AnalyticsEventSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::string_view kAnalyticsSdk = "analytics";
    static constexpr std::size_t kKeptLines = 4096;

    // Appends to <dataDir>/analytics.jsonl from now on; without it the lines stay in memory only.
    static void Open(const std::filesystem::path& dataDir);
    static void Close();

    // sdk names the SDK that received it; lines of the analytics SDK carry no "sdk" key.
    static void WriteEvent(std::string_view sdk, std::string_view name,
                           const std::vector<AnalyticsParameter>& params);
    static void WriteUserProperty(std::string_view name, std::string_view value);

    // The lines written in this process, oldest first (the newest kKeptLines).
    static const std::vector<std::string>& Lines();
};

} // namespace stopgo::platform
