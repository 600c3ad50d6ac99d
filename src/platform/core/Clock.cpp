/*
 * Supplies the current time in Unix seconds or milliseconds and converts it to and from calendar
 * fields and text. The base is the system clock, a pinned moment, or a pinned moment that runs on
 * with the frame clock. Two offsets in seconds are then added to whichever base is in use. The
 * setters change one shared state that every reading of the current time uses.
 */
#include "platform/core/Clock.h"

#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace stopgo::platform {

namespace {
struct ClockState {
    std::optional<std::int64_t> pinned;
    std::int64_t pinnedMilliseconds = 0; // 0-999 beyond the pinned second
    bool running = false;                // the pinned time runs on with the frame clock
    double runningSince = 0.0;           // Time::RealTimeSinceStartup when it was started
    std::int64_t offset = 0;
    std::int64_t settingsOffset = 0;
};

ClockState& State() {
    static ClockState state;
    static StaticResetHook hook{[] { State() = ClockState{}; }};
    return state;
}

// Accepts digits only, so a sign or a space fails, as does a range past the end of the text. The
// result is therefore never negative.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}
} // namespace

std::int64_t Clock::UtcNowSeconds() {
    auto& s = State();
    std::int64_t base = 0;
    if (s.pinned) {
        base = *s.pinned;
        if (s.running) {
            // Only whole elapsed seconds count: 2.9 seconds after the start adds 2.
            base += static_cast<std::int64_t>(std::floor(Time::RealTimeSinceStartup() - s.runningSince));
        }
    } else {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        base = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    }
    return base + s.offset + s.settingsOffset;
}

std::int64_t Clock::UtcNowMilliseconds() {
    auto& s = State();
    std::int64_t base = 0;
    if (s.pinned) {
        // Pinned milliseconds are nonzero only while the clock stands still, since StartAt clears
        // them; both readings therefore agree on the second.
        base = *s.pinned * 1000 + s.pinnedMilliseconds;
        if (s.running) {
            base += static_cast<std::int64_t>(
                std::floor((Time::RealTimeSinceStartup() - s.runningSince) * 1000.0));
        }
    } else {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        base = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    }
    return base + (s.offset + s.settingsOffset) * 1000;
}

std::tm Clock::LocalNow() {
    return ToLocal(UtcNowSeconds());
}

std::tm Clock::ToLocal(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm out{};
    // The _r form fills the caller's struct instead of a buffer shared between calls.
    localtime_r(&t, &out);
    return out;
}

std::tm Clock::ToUtc(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

std::int64_t Clock::FromLocal(std::tm local) {
    // A negative value makes mktime work out for itself whether daylight saving applies on that
    // date.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(mktime(&local));
}

std::int64_t Clock::FromUtc(std::tm utc) {
    // Unlike mktime, timegm reads the fields as UTC and ignores the local zone.
    return static_cast<std::int64_t>(timegm(&utc));
}

// An empty value returns to the system clock. The added offset is dropped, but the settings offset
// stays in force.
void Clock::SetOverride(std::optional<std::int64_t> unixSeconds) {
    State().pinned = unixSeconds;
    State().pinnedMilliseconds = 0;
    State().running = false;
    State().offset = 0;
}

void Clock::SetOverrideMilliseconds(std::int64_t unixMilliseconds) {
    // The second downwards, also before 1970, and the milliseconds beyond it.
    const std::int64_t seconds =
        unixMilliseconds >= 0 ? unixMilliseconds / 1000 : -((-unixMilliseconds + 999) / 1000);
    // SetOverride clears the milliseconds, so they must be stored after it. For -1 the second is
    // -1 and the remainder is -1 + 1000 = 999.
    SetOverride(seconds);
    State().pinnedMilliseconds = unixMilliseconds - seconds * 1000;
}

void Clock::StartAt(std::int64_t unixSeconds) {
    State().pinned = unixSeconds;
    State().pinnedMilliseconds = 0;
    State().running = true;
    // Elapsed time is measured from here, so the clock reads exactly unixSeconds at this moment,
    // before the settings offset.
    State().runningSince = Time::RealTimeSinceStartup();
    State().offset = 0;
}

void Clock::AddOffset(std::int64_t seconds) {
    State().offset += seconds;
}

void Clock::SetSettingsOffset(std::int64_t seconds) {
    State().settingsOffset = seconds;
}

std::optional<std::int64_t> Clock::ParseLocal(std::string_view text) {
    // 16 characters is the form without seconds, as in 2024-03-05T14:30, and 19 the form with
    // them. The fixed length also makes the direct character indexes below valid.
    if (text.size() != 16 && text.size() != 19) {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = text.size() == 19 ? Digits(text, 17, 2) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' || text[7] != '-' ||
        text[10] != 'T' || text[13] != ':' || (text.size() == 19 && text[16] != ':')) {
        return std::nullopt;
    }
    // Day 31 passes here for every month; the comparison after the conversion catches the shorter
    // ones.
    if (*year < 1970 || *month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 ||
        *second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    local.tm_year = *year - 1900;
    local.tm_mon = *month - 1;
    local.tm_mday = *day;
    local.tm_hour = *hour;
    local.tm_min = *minute;
    local.tm_sec = *second;
    const std::int64_t seconds = FromLocal(local);
    // mktime rolls 31 April into May; such a date is not a time the player could have meant.
    const std::tm back = ToLocal(seconds);
    // For 30 February 2024 the conversion gives 1 March, so the month differs and the text is
    // refused. Only the date is compared, so an hour shifted by a daylight saving change can still
    // pass.
    if (back.tm_year != local.tm_year || back.tm_mon != local.tm_mon || back.tm_mday != local.tm_mday) {
        return std::nullopt;
    }
    return seconds;
}

// Writes the 19-character form that ParseLocal reads, undoing the year and month shifts of
// std::tm.
std::string Clock::FormatLocal(std::int64_t unixSeconds) {
    const std::tm local = ToLocal(unixSeconds);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace stopgo::platform
