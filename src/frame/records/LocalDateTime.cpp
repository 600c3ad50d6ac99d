/*
 * Converts between a count of seconds and calendar fields by integer arithmetic alone, without
 * time-zone data. FromCivil and FromTm build the count; the getters and ToTm split it into a day
 * number and a second of the day, then work the date out from the day number. Nothing derived is
 * stored, so each getter repeats the division. IsValidDate stands apart, and the builders do not
 * call it.
 */
#include "frame/records/LocalDateTime.h"

namespace stopgo::frame::Data {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years run from March here, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Taking 399 off a negative year makes the truncating
    // division round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Months count from March as 0. For 15 January: (153 * 10 + 2) / 5 = 306, plus 14, is day 320.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Removes the leap days before dividing by 365. The era's last day, 146096, becomes 145999 and
    // gives year 399 rather than 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

static_assert(DaysFromCivil(1, 1, 1) * kSecondsPerDay == LocalDateTime::kMinSeconds);

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Plain division rounds toward zero, which would put the second before 1970 on day 0. Rounding
    // down gives day -1, and SecondOfDay then yields 86399, or 23:59:59.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

Civil DateOf(std::int64_t seconds) {
    return CivilFromDays(FloorDiv(seconds, kSecondsPerDay));
}
std::int64_t SecondOfDay(std::int64_t seconds) {
    return seconds - FloorDiv(seconds, kSecondsPerDay) * kSecondsPerDay;
}
} // namespace

bool LocalDateTime::IsValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days = month == 2 && leap ? 29 : kDays[month - 1];
    return day <= days;
}

LocalDateTime LocalDateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return {days * kSecondsPerDay + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second};
}

LocalDateTime LocalDateTime::FromTm(const std::tm& local) {
    return FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec);
}

std::tm LocalDateTime::ToTm() const {
    std::tm out{};
    const Civil date = DateOf(Seconds);
    const std::int64_t second = SecondOfDay(Seconds);
    out.tm_year = static_cast<int>(date.year - 1900);
    out.tm_mon = static_cast<int>(date.month) - 1;
    out.tm_mday = static_cast<int>(date.day);
    out.tm_hour = static_cast<int>(second / 3600);
    out.tm_min = static_cast<int>(second / 60 % 60);
    out.tm_sec = static_cast<int>(second % 60);
    // Day 0 gives 11 % 7 = 4, Thursday with Sunday as 0. Using 11 rather than 4 keeps the sum
    // positive for days before 1970: day -1 gives 10 % 7 = 3, Wednesday.
    out.tm_wday =
        static_cast<int>(((FloorDiv(Seconds, kSecondsPerDay) % 7) + 11) % 7); // 1970-01-01: Thursday
    out.tm_isdst = -1;
    return out;
}

int LocalDateTime::Year() const {
    return static_cast<int>(DateOf(Seconds).year);
}
int LocalDateTime::Month() const {
    return static_cast<int>(DateOf(Seconds).month);
}
int LocalDateTime::Day() const {
    return static_cast<int>(DateOf(Seconds).day);
}
int LocalDateTime::Hour() const {
    return static_cast<int>(SecondOfDay(Seconds) / 3600);
}
int LocalDateTime::Minute() const {
    return static_cast<int>(SecondOfDay(Seconds) / 60 % 60);
}
int LocalDateTime::Second() const {
    return static_cast<int>(SecondOfDay(Seconds) % 60);
}

} // namespace stopgo::frame::Data
