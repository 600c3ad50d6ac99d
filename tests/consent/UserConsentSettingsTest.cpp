/*
 * Checks the consent settings from loading to use: which JSON is accepted, which order of steps is
 * valid, how country text becomes a list of codes, and how that list is refreshed. Loading and
 * order checking are separate, so a list with a wrong order still loads and is reported by
 * CheckSteps. The download tests share a fixed clock, a fake transport and the preferences, where
 * one settings object leaves the list that the next one picks up.
 */
#include "consent/UserConsentSettings.h"

#include "platform/core/Clock.h"
#include "platform/core/Prefs.h"
#include "platform/net/FakeTransport.h" // tests/platform/net
#include "platform/net/Network.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/sdk/dev/DevSettings.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace stopgo::test {
namespace {

using consent::UserConsentSettings;

// The object is pieced together as text, so extra has to begin with its own comma: "[]" and ',
// "countryListUrl": "x"' give {"steps": [], "countryListUrl": "x"}.
std::unique_ptr<UserConsentSettings> WithSteps(const char* steps, const char* extra = "") {
    return UserConsentSettings::FromJsonText(std::string(R"({"steps": )") + steps + extra + "}", "test");
}

struct StepOrder {
    const char* name;
    const char* steps;
    const char* message; // empty: valid
};

class CheckStepsTest : public testing::TestWithParam<StepOrder> {};

TEST_P(CheckStepsTest, NamesTheFirstBrokenRule) {
    const auto settings = WithSteps(GetParam().steps);
    // Each order in the table loads, the broken ones too; a null here would mean a step name was
    // not recognised.
    ASSERT_NE(settings, nullptr);
    const auto problem = settings->CheckSteps();
    if (*GetParam().message == '\0') {
        EXPECT_EQ(problem, std::nullopt);
    } else {
        // The table holds only the end of the message; the prefix is the same for each rule.
        EXPECT_EQ(problem, std::string("[Tarvelo User Consent Manager] ") + GetParam().message);
    }
}

// The empty list lacks all three steps, yet the GDPR rule is named, so the order of the checks is
// part of what is tested. Either of the two ATT step names satisfies the ATT rule.
INSTANTIATE_TEST_SUITE_P(
    Orders, CheckStepsTest,
    testing::Values(StepOrder{"Standard", R"(["GdprStep", "CmpStep", "AttStep"])", ""},
                    StepOrder{"Prewarmed", R"(["GdprStep", "CmpStep", "PrewarmedAttStep"])", ""},
                    StepOrder{"Empty", R"([])", "GDPR step is required!"},
                    StepOrder{"NoGdpr", R"(["CmpStep", "AttStep"])", "GDPR step is required!"},
                    StepOrder{"GdprSecond", R"(["CmpStep", "GdprStep", "AttStep"])",
                              "GDPR step should be first!"},
                    StepOrder{"NoCmp", R"(["GdprStep", "AttStep"])", "CMP step is required!"},
                    StepOrder{"NoAtt", R"(["GdprStep", "CmpStep"])", "ATT step is required for IOS 14.5+!"},
                    StepOrder{"AttBeforeCmp", R"(["GdprStep", "AttStep", "CmpStep"])",
                              "ATT step should be after CMP step!"}),
    [](const testing::TestParamInfo<StepOrder>& info) { return std::string(info.param.name); });

TEST(UserConsentSettingsTest, AnUnknownStepOrBrokenAssetGivesNoSettings) {
    LogCapture log;
    // An unknown step name fails the whole load instead of being skipped, so a typo can't quietly
    // drop a step.
    EXPECT_EQ(WithSteps(R"(["GdprStep", "PopupStep"])"), nullptr);
    EXPECT_TRUE(log.HasError({"unknown consent step \"PopupStep\""}));
    EXPECT_EQ(UserConsentSettings::FromJsonText("[1, 2]", "test"), nullptr);
    EXPECT_EQ(UserConsentSettings::Load("Consent/NoSuchSettings.json"), nullptr);
}

TEST(UserConsentSettingsTest, ThePackagedSettingsHaveAValidStepList) {
    // With no argument the default asset is read, so an edit to the packaged file can make this
    // test fail.
    const auto settings = UserConsentSettings::Load();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->CheckSteps(), std::nullopt);
    EXPECT_FALSE(settings->TermsLink().empty());
}

TEST(UserConsentSettingsTest, CountryTextIsTrimmedLowerCasedAndSkipsEmptyEntries) {
    struct Case {
        const char* text;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"de,fr,it", {"de", "fr", "it"}},
        {" de , FR,it ", {"de", "fr", "it"}},
        {"de,fr,", {"de", "fr"}},
        {",,", {}},
        {"", {}},
        {"\tat\n,be", {"at", "be"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserConsentSettings::SplitCountries(c.text), c.codes) << '"' << c.text << '"';
    }
    const auto settings = WithSteps("[]");
    // The count is that of the built-in list, since no update has run; a change to that list has
    // to change this number too.
    EXPECT_EQ(settings->CmpCountryCodes().size(), 34u);
    // Brazil needs the CMP without being in the GDPR region, so the two questions can't share one
    // list.
    EXPECT_TRUE(settings->IsCmpRequiredForCountry("br"));
    EXPECT_FALSE(settings->IsCountryInGdprRegion("br"));
    EXPECT_TRUE(settings->IsCountryInGdprRegion("gb"));
    EXPECT_FALSE(settings->IsCmpRequiredForCountry(""));
    EXPECT_FALSE(settings->IsCmpRequiredForCountry("us"));
}

// Runs the country-list update to its end.
void UpdateCountries(HeadlessGame& game, UserConsentSettings& settings) {
    platform::RoutineRunner runner;
    const auto handle = runner.Start(settings.UpdateCountries());
    // A fatal failure returns only from this helper; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(game.RunUntil([&] { return !runner.IsRunning(handle); }, 600));
}

TEST(UserConsentSettingsTest, TheCountryListIsDownloadedAtMostOnceALocalDay) {
    HeadlessGame game;
    platform::Clock::SetOverride(1'780'000'000);
    auto owned = std::make_unique<FakeTransport>();
    // The reference is taken before the transport is moved into the network layer, which owns it
    // from then on.
    FakeTransport& transport = *owned;
    platform::Network::SetTransport(std::move(owned));
    transport.finishAtOnce = platform::HttpResponse{true, 200, "  us, ca ,,MX \n", {}};
    auto settings = WithSteps("[]", R"(, "countryListUrl": "https://lists.test/cmp.txt")");

    UpdateCountries(game, *settings);
    ASSERT_EQ(transport.begun.size(), 1u);
    EXPECT_EQ(transport.begun[0].second.url, "https://lists.test/cmp.txt");
    EXPECT_EQ(settings->CmpCountryCodes(), (std::vector<std::string>{"us", "ca", "mx"}));
    // The downloaded text is stored with only its ends trimmed; splitting, lower-casing and
    // dropping empty entries are left to the reader of the cache.
    EXPECT_EQ(platform::Prefs::GetString(UserConsentSettings::PrefsKeyCodes), "us, ca ,,MX");
    EXPECT_EQ(platform::Prefs::GetString(UserConsentSettings::PrefsKeyDate),
              UserConsentSettings::TodayText());

    // A new object starts without the downloaded codes, so with the request count still at 1 they
    // can only have come from the preferences.
    auto sameDay = WithSteps("[]", R"(, "countryListUrl": "https://lists.test/cmp.txt")");
    UpdateCountries(game, *sameDay);
    EXPECT_EQ(transport.begun.size(), 1u);
    EXPECT_EQ(sameDay->CmpCountryCodes(), settings->CmpCountryCodes());

    // One day later the stored date no longer matches and a second request goes out. It fails,
    // which must not cost the player the list from the day before.
    platform::Clock::SetOverride(1'780'000'000 + 86400);
    transport.finishAtOnce = platform::HttpResponse{false, 500, "", "HTTP 500"};
    auto nextDay = WithSteps("[]", R"(, "countryListUrl": "https://lists.test/cmp.txt")");
    UpdateCountries(game, *nextDay);
    EXPECT_EQ(transport.begun.size(), 2u);
    EXPECT_EQ(nextDay->CmpCountryCodes(), settings->CmpCountryCodes()); // the cached list
}

TEST(UserConsentSettingsTest, NoNetworkAndNoCacheKeepTheBuiltInList) {
    HeadlessGame game;
    platform::DevSettings::SetOverride("network", "reachable", false);
    auto settings = WithSteps("[]", R"(, "countryListUrl": "https://lists.test/cmp.txt")");
    UpdateCountries(game, *settings);
    // With neither a download nor a stored text, the update still ends normally and leaves the
    // list as it was.
    EXPECT_EQ(settings->CmpCountryCodes(), UserConsentSettings::BuiltInCmpCountries());
}

} // namespace
} // namespace stopgo::test
