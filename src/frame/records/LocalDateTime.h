#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

namespace stopgo::frame::Data {

// A local wall-clock date and time to the second, without a time zone: the seconds since
// 1970-01-01 00:00:00 of the same calendar, counted as if every day had 86400 s. Years 1 to 9999;
// MinValue (0001-01-01 00:00:00) stands for "never" in the saved record.
struct LocalDateTime {
    static constexpr std::int64_t kMinSeconds = -62135596800; // 0001-01-01 00:00:00
    static constexpr std::int64_t kMaxSeconds = 253402300799; // 9999-12-31 23:59:59

    std::int64_t Seconds = kMinSeconds;

    static constexpr LocalDateTime MinValue() { return {}; }
    // Out-of-range fields are not normalised: the caller passes a valid date (see IsValidDate).
    static LocalDateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                   int second = 0);
    // From a broken-down local time (Clock::LocalNow, Clock::ToLocal).
    static LocalDateTime FromTm(const std::tm& local);
    static bool IsValidDate(int year, int month, int day);

    std::tm ToTm() const; // tm_isdst is -1: let mktime decide
    int Year() const;
    int Month() const; // 1 to 12
    int Day() const;   // 1 to 31
    int Hour() const;
    int Minute() const;
    int Second() const;

    bool IsMinValue() const { return Seconds == kMinSeconds; }

    auto operator<=>(const LocalDateTime&) const = default;
};

} // namespace stopgo::frame::Data
