/*
 * Funnels three severities through one helper that puts the package prefix before the message and
 * hands the finished line to the platform log.
 */
#include "consent/ConsentLog.h"

#include "platform/core/Log.h"

#include <string>

namespace stopgo::consent {

namespace {
void Write(platform::LogLevel level, std::string_view message) {
    // The prefix ends in a blank, so the message follows it directly.
    std::string line(ConsentLog::kPrefix);
    line += message;
    platform::Log::Write(level, line);
}
} // namespace

void ConsentLog::Log(std::string_view message) {
    Write(platform::LogLevel::Info, message);
}

void ConsentLog::LogWarning(std::string_view message) {
    Write(platform::LogLevel::Warning, message);
}

void ConsentLog::LogError(std::string_view message) {
    Write(platform::LogLevel::Error, message);
}

} // namespace stopgo::consent
