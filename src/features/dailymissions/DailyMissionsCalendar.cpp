/*
 * Converts between clock readings, day numbers and calendar dates, and derives the mission day
 * from them. Clock readings become seconds through DaysFromCivil, and CivilFromDays leads back for
 * ToUnix and FormatDate. The mission-day methods shift a local time by the reset time before
 * taking its date, so GetNextReset and IsEvening both rest on GetMissionDate. No state is kept;
 * the settings and the local time come from the caller.
 */
#include "features/dailymissions/DailyMissionsCalendar.h"

#include "frame/staticdata/DailyMissionsSettings.h"
#include "platform/core/Clock.h"

#include <cstdio>

namespace stopgo::features {

namespace {
// C++ division rounds towards zero, which would put the last second before 1970 on day 0. Here -1
// / 86400 gives q = 0 with a remainder of the other sign, so the result is -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which makes the leap day the last of its year: 2024-02-29
    // becomes year 2023 with doy = 337 + 28 = 365.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // The -3 is converted to unsigned and the sum wraps round to m - 3, so March gives 0; January
    // gives 10.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March: 0 to 9 are March to December, 10 and 11 are January and February,
    // which belong to the next calendar year and so add one to y below.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

std::int64_t TimeOfDay(int hour, int minute) {
    return static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60;
}
} // namespace

DailyMissionsCalendar::LocalTime DailyMissionsCalendar::LocalNow() {
    const std::tm local = platform::Clock::LocalNow();
    return DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday)) *
               kDay +
           local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

std::int64_t DailyMissionsCalendar::ToUnix(LocalTime local) {
    std::int64_t y = 0;
    unsigned m = 0;
    unsigned d = 0;
    CivilFromDays(DateOf(local), y, m, d);
    // Between 0 and 86399 even before 1970, because DateOf rounds down.
    const std::int64_t seconds = local - StartOf(DateOf(local));
    std::tm tm{};
    tm.tm_year = static_cast<int>(y - 1900);
    tm.tm_mon = static_cast<int>(m) - 1;
    tm.tm_mday = static_cast<int>(d);
    tm.tm_hour = static_cast<int>(seconds / 3600);
    tm.tm_min = static_cast<int>(seconds / 60 % 60);
    tm.tm_sec = static_cast<int>(seconds % 60);
    // A negative value leaves it to the conversion to find out whether daylight saving time
    // applies, as with std::mktime.
    tm.tm_isdst = -1;
    return platform::Clock::FromLocal(tm);
}

// Both readings are encoded the same way, so their difference is the offset: 14:00 local against
// 12:00 UTC gives 7200.
std::int64_t DailyMissionsCalendar::UtcOffsetNow() {
    const std::tm utc = platform::Clock::ToUtc(platform::Clock::UtcNowSeconds());
    const std::int64_t utcReading = DaysFromCivil(utc.tm_year + 1900, static_cast<unsigned>(utc.tm_mon + 1),
                                                  static_cast<unsigned>(utc.tm_mday)) *
                                        kDay +
                                    utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec;
    return LocalNow() - utcReading;
}

DailyMissionsCalendar::Date DailyMissionsCalendar::DateOf(LocalTime local) {
    return FloorDiv(local, kDay);
}

int DailyMissionsCalendar::Weekday(Date date) {
    return static_cast<int>(((date + 4) % 7 + 7) % 7); // 1970-01-01 was a Thursday
}

std::int64_t DailyMissionsCalendar::ResetSeconds(const frame::DailyMissionsSettings& settings) {
    return TimeOfDay(settings.ResetHourLocal, settings.ResetMinuteLocal);
}

std::int64_t DailyMissionsCalendar::EveningSeconds(const frame::DailyMissionsSettings& settings) {
    return TimeOfDay(settings.EveningHourLocal, settings.EveningMinuteLocal);
}

// With a reset at 04:00, 03:00 on the 10th still belongs to the 9th, and 04:00 sharp opens the
// 10th.
DailyMissionsCalendar::Date
DailyMissionsCalendar::GetMissionDate(const frame::DailyMissionsSettings& settings, LocalTime local) {
    return DateOf(local - ResetSeconds(settings));
}

// Lies after local even at the very moment of a reset, since the mission date has already moved on
// by then.
DailyMissionsCalendar::LocalTime
DailyMissionsCalendar::GetNextReset(const frame::DailyMissionsSettings& settings, LocalTime local) {
    return StartOf(GetMissionDate(settings, local) + 1) + ResetSeconds(settings);
}

// The evening runs past midnight: with a reset at 04:00 and an evening time of 20:00, 02:00 still
// counts, as its mission date is the day before.
bool DailyMissionsCalendar::IsEvening(const frame::DailyMissionsSettings& settings, LocalTime local) {
    const LocalTime evening = StartOf(GetMissionDate(settings, local)) + EveningSeconds(settings);
    return local >= evening && local < GetNextReset(settings, local);
}

std::string DailyMissionsCalendar::FormatDate(Date date) {
    std::int64_t y = 0;
    unsigned m = 0;
    unsigned d = 0;
    CivilFromDays(date, y, m, d);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", static_cast<long long>(y), m, d);
    return text;
}

std::optional<DailyMissionsCalendar::Date> DailyMissionsCalendar::ParseDate(std::string_view text) {
    // The length is checked first, which keeps the fixed positions read here and in digits within
    // the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto digits = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto y = digits(0, 4);
    const auto m = digits(5, 2);
    const auto d = digits(8, 2);
    // The day has no upper limit here; the comparison below catches it. 2023-02-30 turns into the
    // day number of 2023-03-02, whose text differs.
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *y < 1) {
        return std::nullopt;
    }
    const Date date = DaysFromCivil(*y, static_cast<unsigned>(*m), static_cast<unsigned>(*d));
    // A day past its month's end comes back as another date.
    if (FormatDate(date) != text) {
        return std::nullopt;
    }
    return date;
}

} // namespace stopgo::features
