/*
 * Turns a local date-time into text and back, with both directions sharing one table that maps a
 * device locale to a date order, a separator and padding rules. Format follows that pattern
 * exactly. Parse takes only the date order from it and accepts each of the three separators,
 * padded or not, so text written under one locale can often be read under another. It moves a
 * single position through the text and gives up at the first piece that does not fit.
 */
#include "frame/records/CultureDateTimeText.h"

#include <array>
#include <cctype>
#include <charconv>

namespace stopgo::frame::Data {

namespace {
enum class Order { MonthDayYear, DayMonthYear, YearMonthDay };

struct Pattern {
    Order order;
    char separator;
    bool padDate;    // "01" rather than "1"
    bool twelveHour; // "3:04:05 PM"
    bool padHour;
};

constexpr Pattern kUnitedStates{Order::MonthDayYear, '/', false, true, false};
constexpr Pattern kInvariant{Order::MonthDayYear, '/', true, false, true};
constexpr Pattern kDaySlash{Order::DayMonthYear, '/', true, false, true};
constexpr Pattern kDayDot{Order::DayMonthYear, '.', true, false, true};
// Day and month stay unpadded here while the hour is padded: "5-1-2024 09:04:05".
constexpr Pattern kDayDash{Order::DayMonthYear, '-', false, false, true};
// The reverse mix: a padded date with a bare hour, as in "2024/01/15 9:04:05".
constexpr Pattern kYearSlash{Order::YearMonthDay, '/', true, false, false};
constexpr Pattern kYearDash{Order::YearMonthDay, '-', true, false, true};

bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> options) {
    for (auto option : options) {
        if (value == option) {
            return true;
        }
    }
    return false;
}

// Only English looks at the country, since its regions differ in date order; an empty country
// counts as the United States. A language in none of the lists falls through to the invariant
// pattern.
Pattern PatternOf(const platform::DeviceLocale& locale) {
    const std::string_view language = locale.Language;
    if (language == "en") {
        return IsOneOf(locale.Country, {"", "US", "PH"}) ? kUnitedStates : kDaySlash;
    }
    if (IsOneOf(language, {"fr", "es", "it", "pt", "el", "vi", "id", "ms", "he", "ca", "gl"})) {
        return kDaySlash;
    }
    if (IsOneOf(language, {"de", "ru", "pl", "tr", "uk", "cs", "sk", "fi", "nb", "no",
                           "ro", "hr", "sr", "bg", "sl", "et", "lv", "be", "kk", "az"})) {
        return kDayDot;
    }
    if (IsOneOf(language, {"nl", "da"})) {
        return kDayDash;
    }
    if (IsOneOf(language, {"ja", "zh"})) {
        return kYearSlash;
    }
    if (IsOneOf(language, {"sv", "ko", "lt", "hu"})) {
        return kYearDash;
    }
    return kInvariant;
}

// Writes the missing zeros before the digits: 7 at width 2 gives "07", and year 33 at width 4
// gives "0033". A number wider than width is written whole. The buffer takes eight characters,
// ample for the date and time fields passed in.
void AppendNumber(std::string& out, int value, bool pad, int width = 2) {
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    for (auto digits = result.ptr - buffer; pad && digits < width; ++digits) {
        out += '0';
    }
    out.append(buffer, result.ptr);
}

// Reads digits at text[pos]; advances pos. nullopt when there is no digit.
std::optional<int> ReadNumber(std::string_view text, std::size_t& pos, std::size_t& digits) {
    const std::size_t start = pos;
    // Six digits at most keep the value well inside int, so the conversion below cannot overflow;
    // further digits are left unread for the caller.
    while (pos < text.size() && pos - start < 6 && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        ++pos;
    }
    digits = pos - start;
    if (digits == 0) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data() + start, text.data() + pos, value);
    return value;
}

void SkipSpaces(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
}

bool IsDateSeparator(char c) {
    return c == '/' || c == '.' || c == '-';
}
} // namespace

std::string CultureDateTimeText::Format(LocalDateTime value, const platform::DeviceLocale& locale) {
    const Pattern pattern = PatternOf(locale);
    const std::array<int, 3> mdy{value.Month(), value.Day(), value.Year()};
    std::array<int, 3> fields{};
    switch (pattern.order) {
    case Order::MonthDayYear:
        fields = mdy;
        break;
    case Order::DayMonthYear:
        fields = {mdy[1], mdy[0], mdy[2]};
        break;
    case Order::YearMonthDay:
        fields = {mdy[2], mdy[0], mdy[1]};
        break;
    }
    std::string out;
    for (std::size_t i = 0; i < 3; ++i) {
        // The year is padded to four digits whatever padDate says. Parse relies on this, as it
        // recognises a leading year by its four digits.
        const bool isYear = (pattern.order == Order::YearMonthDay) ? i == 0 : i == 2;
        if (i > 0) {
            out += pattern.separator;
        }
        AppendNumber(out, fields[i], isYear || pattern.padDate, isYear ? 4 : 2);
    }
    out += ' ';
    int hour = value.Hour();
    if (pattern.twelveHour) {
        // Hour 0 and hour 12 both show as 12, and 15 shows as 3. The suffix below therefore goes
        // back to value.Hour(), because the reduced hour no longer tells morning from afternoon.
        hour = hour % 12 == 0 ? 12 : hour % 12;
    }
    AppendNumber(out, hour, pattern.padHour);
    out += ':';
    AppendNumber(out, value.Minute(), true);
    out += ':';
    AppendNumber(out, value.Second(), true);
    if (pattern.twelveHour) {
        out += value.Hour() < 12 ? " AM" : " PM";
    }
    return out;
}

std::optional<LocalDateTime> CultureDateTimeText::Parse(std::string_view text,
                                                        const platform::DeviceLocale& locale) {
    std::size_t pos = 0;
    SkipSpaces(text, pos);
    std::array<int, 3> fields{};
    std::size_t firstDigits = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            if (pos >= text.size() || !IsDateSeparator(text[pos])) {
                return std::nullopt;
            }
            ++pos;
        }
        std::size_t digits = 0;
        const auto number = ReadNumber(text, pos, digits);
        if (!number) {
            return std::nullopt;
        }
        if (i == 0) {
            firstDigits = digits;
        }
        fields[i] = *number;
    }
    // The count of digits decides, not the value: "2024-01-15" is year first even on a United
    // States device, while "1/15/2024" there follows the locale. A shorter first number can still
    // be a year where the locale puts the year first.
    const Order order = firstDigits == 4 ? Order::YearMonthDay : PatternOf(locale).order;
    int year = 0;
    int month = 0;
    int day = 0;
    switch (order) {
    case Order::MonthDayYear:
        month = fields[0], day = fields[1], year = fields[2];
        break;
    case Order::DayMonthYear:
        day = fields[0], month = fields[1], year = fields[2];
        break;
    case Order::YearMonthDay:
        year = fields[0], month = fields[1], day = fields[2];
        break;
    }
    // FromCivil would quietly turn 31 April into 1 May, so an impossible date has to be refused
    // here. No century is added to a short year: 24 means the year 24.
    if (!LocalDateTime::IsValidDate(year, month, day)) {
        return std::nullopt;
    }

    int hour = 0;
    int minute = 0;
    int second = 0;
    // A date with nothing after it, or only a T or spaces, keeps the midnight set above.
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        SkipSpaces(text, pos);
    }
    if (pos < text.size()) {
        std::size_t digits = 0;
        const auto h = ReadNumber(text, pos, digits);
        // The hour may have one or two digits but needs a colon after it, so a lone "15" is
        // refused; minutes and seconds need exactly two digits.
        if (!h || digits > 2 || pos >= text.size() || text[pos] != ':') {
            return std::nullopt;
        }
        ++pos;
        const auto m = ReadNumber(text, pos, digits);
        if (!m || digits != 2) {
            return std::nullopt;
        }
        hour = *h;
        minute = *m;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            const auto s = ReadNumber(text, pos, digits);
            if (!s || digits != 2) {
                return std::nullopt;
            }
            second = *s;
        }
        SkipSpaces(text, pos);
        if (pos + 2 <= text.size()) {
            const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos])));
            const char m2 = static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos + 1])));
            if ((a == 'A' || a == 'P') && m2 == 'M') {
                // With a marker the hour must be on the twelve-hour clock, so "0:10 AM" and "13:00
                // PM" are refused.
                if (hour < 1 || hour > 12) {
                    return std::nullopt;
                }
                // The remainder maps 12 to 0 before the half day is added: 12 AM gives 0, 12 PM
                // gives 12 and 3 PM gives 15.
                hour = hour % 12 + (a == 'P' ? 12 : 0);
                pos += 2;
                SkipSpaces(text, pos);
            }
        }
        // Leftover text of any kind fails the whole parse. The range test waits until here so that
        // it sees the hour after the AM or PM step.
        if (pos != text.size() || hour > 23 || minute > 59 || second > 59) {
            return std::nullopt;
        }
    }
    return LocalDateTime::FromCivil(year, month, day, hour, minute, second);
}

} // namespace stopgo::frame::Data
