#pragma once

#include "platform/core/Log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::gameplay::testing {

// Collects the log's lines while it lives (the class-level reset between tests restores the sink).
class LogCapture {
public:
    LogCapture() {
        platform::Log::SetEnabled(true);
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            (level == platform::LogLevel::Error ? errors : infos).emplace_back(line);
        });
    }
    ~LogCapture() { platform::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether some error line contains every one of the parts.
    bool HasError(std::initializer_list<std::string_view> parts) const { return Has(errors, parts); }
    bool HasInfo(std::initializer_list<std::string_view> parts) const { return Has(infos, parts); }

    std::vector<std::string> errors;
    std::vector<std::string> infos; // info and warning lines

private:
    static bool Has(const std::vector<std::string>& lines, std::initializer_list<std::string_view> parts) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(),
                               [&](std::string_view part) { return line.find(part) != std::string::npos; });
        });
    }
};

} // namespace stopgo::gameplay::testing
