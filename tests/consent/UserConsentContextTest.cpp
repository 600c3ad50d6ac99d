/*
 * Checks how consent answers are kept in the preferences: the time of the CMP answer and how long
 * it counts, the GDPR flag and the accepted terms version. The age tests store a time text
 * relative to a fixed clock, ask the context once, and then look at whether the key survived the
 * question.
 */
#include "consent/UserConsentContext.h"
#include "platform/core/Clock.h"
#include "platform/core/Prefs.h"

#include <gtest/gtest.h>

namespace stopgo::test {
namespace {

using consent::UserConsentContext;

struct AnswerAge {
    const char* name;
    std::optional<double> daysAgo; // nullopt: the stored text below as it is
    const char* storedText;
    bool onRecord;
    bool keptAfterwards;
};

class CmpEverShownTest : public testing::TestWithParam<AnswerAge> {};

TEST_P(CmpEverShownTest, CountsAnAnswerOfLessThanThirtyDays) {
    const AnswerAge& a = GetParam();
    const std::int64_t now = 1'780'000'000;
    platform::Clock::SetOverride(now);
    // The age is turned into a time before now, so a negative age lies ahead: -2.0 days gives now
    // + 172800 seconds.
    const std::string stored =
        a.daysAgo
            ? UserConsentContext::FormatAnswerTime(now - static_cast<std::int64_t>(*a.daysAgo * 86400.0))
            : std::string(a.storedText);
    platform::Prefs::SetString(UserConsentContext::PrefsCmpKey, stored);
    UserConsentContext context("6.1.1");
    EXPECT_EQ(context.CmpEverShown(), a.onRecord);
    EXPECT_EQ(platform::Prefs::HasKey(UserConsentContext::PrefsCmpKey), a.keptAfterwards);
}

// The limit is strict: 30.0 days is exactly 2592000 seconds and no longer counts, while 29.9 does.
// An expired answer keeps its key, but text that can't be read as a time is removed. An empty text
// isn't on record and stays stored.
INSTANTIATE_TEST_SUITE_P(
    Ages, CmpEverShownTest,
    testing::Values(AnswerAge{"TwentyNineNineDays", 29.9, "", true, true},
                    AnswerAge{"ThirtyDays", 30.0, "", false, true},
                    AnswerAge{"InTheFuture", -2.0, "", true, true},
                    AnswerAge{"Garbled", std::nullopt, "13/45/2026 99:00:00", false, false},
                    AnswerAge{"NotADate", std::nullopt, "yesterday", false, false},
                    AnswerAge{"TrailingText", std::nullopt, "05/28/2026 10:00:00 PM", false, false},
                    AnswerAge{"Empty", std::nullopt, "", false, true}),
    [](const testing::TestParamInfo<AnswerAge>& info) { return std::string(info.param.name); });

TEST(UserConsentContextTest, AnswerTimesUseMonthDayYearAndReadBack) {
    EXPECT_EQ(UserConsentContext::FormatAnswerTime(1'780'000'000), "05/28/2026 20:26:40");
    EXPECT_EQ(UserConsentContext::ParseAnswerTime("05/28/2026 20:26:40"),
              std::optional<std::int64_t>(1'780'000'000));
    // The text has the right shape but February has no such day; it is refused rather than rolled
    // over into March.
    EXPECT_EQ(UserConsentContext::ParseAnswerTime("02/31/2026 10:00:00"), std::nullopt);
}

TEST(UserConsentContextTest, GdprAnswerAndTermsVersionLiveInTheirKeys) {
    UserConsentContext context("6.1.1");
    EXPECT_FALSE(context.GdprConsent());
    context.SetGdprConsent(true);
    EXPECT_EQ(platform::Prefs::GetInt("cons"), 1);
    EXPECT_TRUE(context.GdprConsent());
    context.SetGdprConsent(false);
    // Withdrawing the answer removes the key instead of storing 0.
    EXPECT_FALSE(platform::Prefs::HasKey("cons"));

    EXPECT_FALSE(context.IsTermsPrivacyVersionMatch("1.0"));
    context.SaveTermsPrivacyVersion("1.0");
    EXPECT_TRUE(context.IsTermsPrivacyVersionMatch("1.0"));
    EXPECT_FALSE(context.IsTermsPrivacyVersionMatch("1.1"));
    // Equal texts aren't enough: an empty stored version doesn't count as accepted terms.
    platform::Prefs::SetString("constpver", "");
    EXPECT_FALSE(context.IsTermsPrivacyVersionMatch(""));

    context.SaveVersionOfFerrowAsCurrent();
    EXPECT_EQ(platform::Prefs::GetString("consver"), "6.1.1");
}

} // namespace
} // namespace stopgo::test
