#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace stopgo::platform {

// Wall-clock time for the calendar features. Game code asks here, never the system, so tests and the
// debug options can set "now". Times are Unix seconds; local time follows the process time zone.
class Clock {
public:
    static std::int64_t UtcNowSeconds();
    static std::tm LocalNow();
    static std::tm ToLocal(std::int64_t unixSeconds);
    static std::tm ToUtc(std::int64_t unixSeconds);
    static std::int64_t FromLocal(std::tm local); // mktime semantics
    static std::int64_t FromUtc(std::tm utc);     // timegm semantics

    // Pins "now" (tests, debug options); nullopt returns to the system clock.
    static void SetOverride(std::optional<std::int64_t> unixSeconds);
    // Moves "now" by seconds relative to the system clock or the override.
    static void AddOffset(std::int64_t seconds);
};

} // namespace stopgo::platform
