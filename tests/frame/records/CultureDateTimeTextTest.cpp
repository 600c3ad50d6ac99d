/*
 * Checks how local date-times are written and read in the device's culture, and the count of
 * seconds they are built on. One table of texts serves both directions, so each text that is
 * written must also read back to the same moment. A second table covers hand-typed variants, with
 * an empty optional standing for refused text. The last test checks the calendar arithmetic
 * itself, including dates before 1970, where the count is negative.
 */
#include "frame/records/CultureDateTimeText.h"

#include <gtest/gtest.h>

#include <optional>

using namespace stopgo;
using frame::Data::CultureDateTimeText;
using frame::Data::LocalDateTime;

TEST(CultureDateTimeText, EachCultureWritesItsGeneralDateAndTimeAndReadsItBack) {
    struct Case {
        platform::DeviceLocale locale;
        const char* afternoon; // 2024-01-05 15:04:05
        const char* midnight;  // 0001-01-01 00:00:00
    };
    // Single-digit day and month show which cultures pad with zeros, and the two times show the
    // hour style: midnight is 12 AM in en-US, 0 in ja-JP and 00 in the others. The xx row has no
    // known language and expects padded, month-first text.
    const Case cases[] = {
        {{"en", "US"}, "1/5/2024 3:04:05 PM", "1/1/0001 12:00:00 AM"},
        {{"en", "GB"}, "05/01/2024 15:04:05", "01/01/0001 00:00:00"},
        {{"fr", "FR"}, "05/01/2024 15:04:05", "01/01/0001 00:00:00"},
        {{"de", "DE"}, "05.01.2024 15:04:05", "01.01.0001 00:00:00"},
        {{"nl", "NL"}, "5-1-2024 15:04:05", "1-1-0001 00:00:00"},
        {{"ja", "JP"}, "2024/01/05 15:04:05", "0001/01/01 0:00:00"},
        {{"sv", "SE"}, "2024-01-05 15:04:05", "0001-01-01 00:00:00"},
        {{"xx", ""}, "01/05/2024 15:04:05", "01/01/0001 00:00:00"},
    };
    // Day 5 and month 1 differ, so a culture that swapped them would be caught.
    const LocalDateTime afternoon = LocalDateTime::FromCivil(2024, 1, 5, 15, 4, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.Name());
        EXPECT_EQ(CultureDateTimeText::Format(afternoon, c.locale), c.afternoon);
        EXPECT_EQ(CultureDateTimeText::Format(LocalDateTime::MinValue(), c.locale), c.midnight);
        EXPECT_EQ(CultureDateTimeText::Parse(c.afternoon, c.locale), afternoon);
        EXPECT_EQ(CultureDateTimeText::Parse(c.midnight, c.locale), LocalDateTime::MinValue());
    }
}

TEST(CultureDateTimeText, ParsingIsLenientButRefusesImpossibleDates) {
    const platform::DeviceLocale us{"en", "US"};
    const platform::DeviceLocale de{"de", "DE"};
    struct Case {
        const char* text;
        platform::DeviceLocale locale;
        std::optional<LocalDateTime> expected;
    };
    // A missing time reads as midnight, and 12 AM is hour 0. The hour may have one digit but the
    // minute needs two, so 8:15 reads and 10:7 does not. In en-US the month comes first, which
    // makes 31/12/2023 month 31 and therefore refused. Years end at 9999, and text left over after
    // the time refuses the whole value.
    const Case cases[] = {
        {"12/31/2023", us, LocalDateTime::FromCivil(2023, 12, 31)},
        {"  12/31/2023 11:59 pm ", us, LocalDateTime::FromCivil(2023, 12, 31, 23, 59)},
        {"12-31-2023 12:00:00 AM", us, LocalDateTime::FromCivil(2023, 12, 31)},
        {"2023-12-31T08:15:00", de, LocalDateTime::FromCivil(2023, 12, 31, 8, 15)}, // ISO in any culture
        {"31.12.2023 8:15", de, LocalDateTime::FromCivil(2023, 12, 31, 8, 15)},
        {"2/29/2024", us, LocalDateTime::FromCivil(2024, 2, 29)},
        {"2/29/2023", us, std::nullopt},
        {"31/12/2023", us, std::nullopt},
        {"12/31/2023 24:00:00", us, std::nullopt},
        {"12/31/2023 13:00 PM", us, std::nullopt},
        {"12/31/2023 10:7", us, std::nullopt},
        {"12/31/2023 10:07 soon", us, std::nullopt},
        {"12/31", us, std::nullopt},
        {"1/1/10000", us, std::nullopt},
        {"", us, std::nullopt},
        {"next tuesday", us, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CultureDateTimeText::Parse(c.text, c.locale), c.expected);
    }
}

TEST(LocalDateTime, CountsCalendarSecondsAcrossTheWholeRange) {
    EXPECT_EQ(LocalDateTime::FromCivil(1970, 1, 1).Seconds, 0);
    EXPECT_EQ(LocalDateTime::FromCivil(1, 1, 1), LocalDateTime::MinValue());
    EXPECT_EQ(LocalDateTime::FromCivil(9999, 12, 31, 23, 59, 59).Seconds, LocalDateTime::kMaxSeconds);

    const LocalDateTime leap = LocalDateTime::FromCivil(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 23);
    EXPECT_EQ(leap.Minute(), 59);
    EXPECT_EQ(leap.Second(), 58);
    // Two seconds after 23:59:58 on 29 February carries through minute, hour, day and month to
    // midnight on 1 March.
    const LocalDateTime next{leap.Seconds + 2};
    EXPECT_EQ(next, LocalDateTime::FromCivil(2024, 3, 1));

    // This moment is -64372 seconds: one day back from 1970 and 22028 seconds into it. Splitting
    // it into day and time has to round down, because rounding toward zero would land on 1 January
    // 1970. In the tm, years count from 1900 and months from 0, hence 69 and 11.
    const std::tm tm = LocalDateTime::FromCivil(1969, 12, 31, 6, 7, 8).ToTm();
    EXPECT_EQ(tm.tm_year, 69);
    EXPECT_EQ(tm.tm_mon, 11);
    EXPECT_EQ(tm.tm_mday, 31);
    EXPECT_EQ(tm.tm_wday, 3) << "a Wednesday";
    EXPECT_EQ(LocalDateTime::FromTm(tm), LocalDateTime::FromCivil(1969, 12, 31, 6, 7, 8));
    // Century years are leap years just when 400 divides them, so 2000 has a 29 February and 1900
    // does not.
    EXPECT_TRUE(LocalDateTime::IsValidDate(2000, 2, 29));
    EXPECT_FALSE(LocalDateTime::IsValidDate(1900, 2, 29));
}
