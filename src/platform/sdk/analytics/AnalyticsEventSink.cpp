/*
 * Turns each event or user property into one JSON line and delivers it to the log, to the opened
 * file if there is one, and to a bounded list in memory. The two write methods only build the
 * record, and Append does all the delivery. Open and Close just set or clear the path in the
 * shared state, so logging and the memory list work without a file.
 */
#include "platform/sdk/analytics/AnalyticsEventSink.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/json/Json.h"
#include "platform/json/JsonText.h"

#include <fstream>

namespace stopgo::platform {

namespace {
struct SinkState {
    std::filesystem::path file;
    bool reportedWriteError = false;
    std::vector<std::string> lines;
};

SinkState& State() {
    static SinkState state;
    static StaticResetHook hook{[] { State() = SinkState{}; }};
    return state;
}

void Append(const Json& record) {
    auto& state = State();
    std::string line = JsonText::Write(record);
    Log::Info("[Analytics] " + line);
    if (!state.file.empty()) {
        std::ofstream out(state.file, std::ios::app | std::ios::binary);
        out << line << '\n';
        out.flush();
        // A stream that failed to open stays in the failed state, so this one check after the
        // flush covers opening, writing and flushing.
        if (!out && !state.reportedWriteError) {
            state.reportedWriteError = true; // once: a full disk would otherwise flood the log
            Log::Error("[Analytics] cannot append to " + state.file.string());
        }
    }
    // With 4096 lines kept, the oldest goes before the next is added, so the list stays in writing
    // order.
    if (state.lines.size() >= AnalyticsEventSink::kKeptLines) {
        state.lines.erase(state.lines.begin());
    }
    state.lines.push_back(std::move(line));
}
} // namespace

void AnalyticsEventSink::Open(const std::filesystem::path& dataDir) {
    std::error_code error;
    // The error-code overload does not throw; a folder that could not be made shows up as a write
    // error at the first Append.
    std::filesystem::create_directories(dataDir, error);
    State().file = dataDir / kFileName;
    State().reportedWriteError = false;
}

void AnalyticsEventSink::Close() {
    State().file.clear();
}

void AnalyticsEventSink::WriteEvent(std::string_view sdk, std::string_view name,
                                    const std::vector<AnalyticsParameter>& params) {
    Json record = Json::object();
    if (sdk != kAnalyticsSdk) {
        record["sdk"] = std::string(sdk);
    }
    record["event"] = std::string(name);
    Json values = Json::object();
    for (const auto& param : params) {
        // Assigning the held alternative keeps its type in the JSON: the string "1" is written
        // quoted, the integer 1 is not. A repeated name overwrites the earlier value.
        std::visit([&](const auto& value) { values[param.Name] = value; }, param.Value);
    }
    record["params"] = std::move(values);
    Append(record);
}

void AnalyticsEventSink::WriteUserProperty(std::string_view name, std::string_view value) {
    Json record = Json::object();
    record["user_property"] = std::string(name);
    record["value"] = std::string(value);
    Append(record);
}

const std::vector<std::string>& AnalyticsEventSink::Lines() {
    return State().lines;
}

} // namespace stopgo::platform
