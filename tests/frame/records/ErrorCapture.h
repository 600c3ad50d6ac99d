/*
 * Gathers error-level log lines for a test by taking over the process-wide log sink for its own
 * lifetime; lines of other levels are dropped.
 */
#pragma once

#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::test {

// Collects the error lines logged while it lives (the class-level reset restores the console).
class ErrorCapture {
public:
    ErrorCapture() {
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) {
                _lines.emplace_back(line);
            }
        });
    }
    ~ErrorCapture() { platform::Log::SetSink({}); }
    // The sink holds this object's address, so a copy would gather nothing, and its destructor
    // would remove the sink while the first object still needs it.
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Any(std::string_view fragment) const {
        for (const auto& line : _lines) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::string> _lines;
};

} // namespace stopgo::test
