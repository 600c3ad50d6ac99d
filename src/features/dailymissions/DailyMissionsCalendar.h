#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::frame {
struct DailyMissionsSettings;
}

namespace stopgo::features {

// The mission day's arithmetic. A local time is the local wall-clock reading counted in seconds as if
// it were UTC, so whole days are plain divisions and a time-zone change shows up as a jump of the
// reading. A date is a day number (days since 1970-01-01).
class DailyMissionsCalendar {
public:
    using LocalTime = std::int64_t;
    using Date = std::int64_t;
    static constexpr std::int64_t kDay = 86400;

    // The game clock's local time now.
    static LocalTime LocalNow();
    // The Unix time at which the local clock shows local (the earlier one when it shows it twice).
    static std::int64_t ToUnix(LocalTime local);
    // The local clock's distance from UTC now, in seconds.
    static std::int64_t UtcOffsetNow();

    static Date DateOf(LocalTime local);
    static LocalTime StartOf(Date date) { return date * kDay; }
    // Sunday 0 to Saturday 6.
    static int Weekday(Date date);

    static std::int64_t ResetSeconds(const frame::DailyMissionsSettings& settings);
    static std::int64_t EveningSeconds(const frame::DailyMissionsSettings& settings);
    // The calendar date of (local - the reset time of day): a mission day runs from one reset to the next.
    static Date GetMissionDate(const frame::DailyMissionsSettings& settings, LocalTime local);
    static LocalTime GetNextReset(const frame::DailyMissionsSettings& settings, LocalTime local);
    // From the evening time of the mission date up to the next reset.
    static bool IsEvening(const frame::DailyMissionsSettings& settings, LocalTime local);

    // "yyyy-MM-dd".
    static std::string FormatDate(Date date);
    // Exactly "yyyy-MM-dd" with a real calendar day; nullopt for anything else.
    static std::optional<Date> ParseDate(std::string_view text);
};

} // namespace stopgo::features
