#pragma once

#include "platform/core/Log.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::test {

// Collects the log's lines while it lives, with the log switched on (the class-level reset between
// tests restores the console sink).
class LogCapture {
public:
    LogCapture() {
        platform::Log::SetEnabled(true);
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            (level == platform::LogLevel::Error ? errors : infos).emplace_back(line);
        });
    }
    ~LogCapture() { platform::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether some error (info or warning) line contains every one of the parts.
    bool HasError(std::initializer_list<std::string_view> parts) const { return Has(errors, parts); }
    bool HasInfo(std::initializer_list<std::string_view> parts) const { return Has(infos, parts); }

    std::vector<std::string> lines; // every line, in order
    std::vector<std::string> errors;
    std::vector<std::string> infos; // info and warning lines

private:
    static bool Has(const std::vector<std::string>& found, std::initializer_list<std::string_view> parts) {
        return std::any_of(found.begin(), found.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(),
                               [&](std::string_view part) { return line.find(part) != std::string::npos; });
        });
    }
};

} // namespace stopgo::test
