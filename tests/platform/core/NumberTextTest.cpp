/*
 * Checks the conversion between numbers and text, and rounding to whole numbers. Writing gives the
 * shortest text that reads back to the same value; reading returns nothing unless the whole text
 * is a number in range. Neither may depend on the C locale, so that text written on one machine
 * reads the same on another.
 */
#include "platform/core/NumberText.h"

#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using stopgo::platform::NumberText;

// A float passed through double would show the digits of its widened value, as the
// 0.10000000149011612 below does for 0.1f.
TEST(NumberText, FloatsAreWrittenInShortestFloatFormNotWidened) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},          {1.5f, "1.5"},           {1.f, "1"},
        {-0.f, "-0"},           {0.3f, "0.3"},           {16777216.f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"}, {1e-45f, "1e-45"}, {7.038531e-26f, "7.038531e-26"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::FormatFloat(c.value), c.text);
    }
    EXPECT_EQ(NumberText::FormatDouble(0.1), "0.1");
    EXPECT_EQ(NumberText::FormatDouble(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(NumberText::FormatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(NumberText, ParsingTakesTheWholeTextAndOneLeadingPlus) {
    EXPECT_EQ(NumberText::ParseInt("42"), 42);
    EXPECT_EQ(NumberText::ParseInt("+42"), 42);
    EXPECT_EQ(NumberText::ParseInt("-42"), -42);
    EXPECT_EQ(NumberText::ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(NumberText::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(NumberText::ParseFloat("+.5"), 0.5f);
    EXPECT_EQ(NumberText::ParseFloat("-1e3"), -1000.f);
    EXPECT_EQ(NumberText::ParseDouble("0.1"), 0.1);

    // The sign may appear once, so "+-1" fails although "-1" would parse after the plus.
    // 2147483648 is one above the 32-bit maximum and is refused, not wrapped.
    for (const char* bad : {"", "+", "-", "+-1", "++1", " 1", "1 ", "1x", "0x10", "1,5", "2147483648", "1e3", "1.0"}) {
        EXPECT_EQ(NumberText::ParseInt(bad), std::nullopt) << '"' << bad << '"';
    }
    // Values out of range are refused, not turned into infinity or zero: 1e39 lies above the
    // largest float, about 3.4e38, and 1e-50 below the smallest, about 1.4e-45.
    for (const char* bad : {"", "+", ".", "1,5", "1.5f", "inf", "-inf", "nan", "1e39", "1e-50", "0x1p3", " 1"}) {
        EXPECT_EQ(NumberText::ParseFloat(bad), std::nullopt) << '"' << bad << '"';
    }
    EXPECT_EQ(NumberText::ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(NumberText::ParseDouble("1e400"), std::nullopt);
}

TEST(NumberText, EveryFloatPatternRoundTripsBitForBit) {
    // The fixed seed makes each run try the same patterns, so a failure can be repeated.
    std::mt19937 bits(12345);
    for (int i = 0; i < 200000; ++i) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        // Infinities and NaNs are skipped because ParseFloat refuses their text.
        if (!std::isfinite(value)) {
            continue;
        }
        const auto back = NumberText::ParseFloat(NumberText::FormatFloat(value));
        ASSERT_TRUE(back.has_value()) << NumberText::FormatFloat(value);
        // Compares bits because == would let -0 pass for 0.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value))
            << NumberText::FormatFloat(value);
    }
}

TEST(NumberText, RoundHalfToEvenSendsExactHalvesToTheEvenNeighbour) {
    // 0.49999999999999994 + 0.5 already rounds up to 1.0 in double arithmetic, so a floor after it
    // would give 1. At 2^52 + 1 neighbouring doubles are 1 apart, so adding 0.5 could move a whole
    // number to the next one.
    const struct {
        double value;
        double rounded;
    } cases[] = {
        {0.5, 0.0},   {1.5, 2.0},   {2.5, 2.0},   {3.5, 4.0},  {-0.5, 0.0},
        {-1.5, -2.0}, {-2.5, -2.0}, {2.4, 2.0},   {2.6, 3.0},  {-2.6, -3.0},
        // Just below and above a half: a floor(x + 0.5) rounding gets the first one wrong.
        {0.49999999999999994, 0.0}, {2.5000000000000004, 3.0},
        {4503599627370497.0, 4503599627370497.0}, // 2^52 + 1: already whole
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::RoundHalfToEven(c.value), c.rounded) << c.value;
    }
    // NaN is unequal to itself, so it cannot go through the table's EXPECT_EQ.
    EXPECT_TRUE(std::isnan(NumberText::RoundHalfToEven(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(NumberText::RoundHalfToEven(-std::numeric_limits<double>::infinity()),
              -std::numeric_limits<double>::infinity());
}

TEST(NumberText, GermanLocaleChangesNeitherWritingNorReading) {
    stopgo::test::GermanLocale german;
    if (!german.Active()) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    }
    // Makes sure the comma is really in force; otherwise the checks below would pass without
    // testing anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ","); // the C library would now write "1,5"

    EXPECT_EQ(NumberText::FormatFloat(1.5f), "1.5");
    EXPECT_EQ(NumberText::FormatDouble(1234567.25), "1234567.25");
    EXPECT_EQ(NumberText::ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(NumberText::ParseDouble("1234567.25"), 1234567.25);
    EXPECT_EQ(NumberText::ParseFloat("1,5"), std::nullopt);
}
