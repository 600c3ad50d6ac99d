#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// Wall-clock time for the calendar features. Game code asks here, never the system, so tests, the
// `--now` flag, the developer settings and the debug options can set "now". Times are Unix seconds;
// local time follows the process time zone (TZ).
class Clock {
public:
    static std::int64_t UtcNowSeconds();
    // The same "now" to the millisecond (time stamps that order saves made within one second).
    static std::int64_t UtcNowMilliseconds();
    static std::tm LocalNow();
    static std::tm ToLocal(std::int64_t unixSeconds);
    static std::tm ToUtc(std::int64_t unixSeconds);
    static std::int64_t FromLocal(std::tm local); // mktime semantics
    static std::int64_t FromUtc(std::tm utc);     // timegm semantics

    // Pins "now" (tests, debug options); nullopt returns to the system clock.
    static void SetOverride(std::optional<std::int64_t> unixSeconds);
    // Pins "now" to the millisecond (tests).
    static void SetOverrideMilliseconds(std::int64_t unixMilliseconds);
    // Starts "now" at unixSeconds and lets it run on with the frame clock (real time since start-up,
    // which headless runs simulate), so a run started at a given time stays reproducible.
    static void StartAt(std::int64_t unixSeconds);
    // Moves "now" by seconds relative to the system clock or the override.
    static void AddOffset(std::int64_t seconds);
    // The developer settings' move of "now"; each call replaces the previous one (not added to it).
    static void SetSettingsOffset(std::int64_t seconds);

    // "yyyy-MM-ddTHH:mm" or "yyyy-MM-ddTHH:mm:ss" read as local time; nullopt for any other form, a
    // field out of range or a local time that does not exist (a day that is not in its month).
    static std::optional<std::int64_t> ParseLocal(std::string_view text);
    // The local time of unixSeconds as "yyyy-MM-ddTHH:mm:ss".
    static std::string FormatLocal(std::int64_t unixSeconds);
};

} // namespace stopgo::platform
