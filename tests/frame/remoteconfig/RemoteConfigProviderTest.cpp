/*
 * Checks the provider of remote config values: typed reads, the switch from asset defaults to
 * fetched values, and the reporting of the A/B group. Before a fetch, reads go to the fake static
 * data, which the tests may edit between reads; a fetch then caches the back end's texts for names
 * that have a default. The group is compared with the pair stored in Prefs, a change is signalled
 * through the hub, and the current pair is set as a user property. A provider takes its values
 * from one fetch, so tests that need several build a fresh provider each time.
 */
#include "frame/remoteconfig/RemoteConfigProvider.h"
#include "frame/hub/Hub.h"
#include "support/LogCapture.h"
#include "frame/remoteconfig/IRemoteConfigBackend.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "platform/core/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::frame;

namespace {
class FakeStaticData final : public IStaticDataService {
public:
    // Public and handed out by reference, so a test can change a default and the provider sees it
    // at the next read.
    frame::SettingsStaticData settings;
    const frame::SettingsStaticData& SettingsStaticData() const override { return settings; }
    void Load() override {}
};

class FakeBackend final : public IRemoteConfigBackend {
public:
    // The transparent comparator lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> values;
    // A list and not a map, so that setting the same property twice would be noticed.
    std::vector<std::pair<std::string, std::string>> userProperties;

    std::optional<std::string> GetValue(std::string_view name) const override {
        const auto it = values.find(name);
        // A name the back end lacks gives nullopt, which differs from a name whose text is empty;
        // for the first the provider keeps the default.
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        userProperties.emplace_back(name, value);
    }
};

// A record as the remote JSON values carry them.
struct UnlockLevels {
    std::vector<int> Levels;
    // A default other than zero shows whether a missing key took the type's default.
    int Bonus = 7;
    bool operator==(const UnlockLevels&) const = default;
    // Names the JSON keys and binds each to its field for the reader.
    template <class V> void Fields(V& v) {
        v("Levels", Levels);
        v("Bonus", Bonus);
    }
};

class RemoteConfigProviderTest : public ::testing::Test {
protected:
    FakeStaticData staticData;
    FakeBackend backend;
    // Declared after staticData, because members are built in declaration order and the provider
    // is constructed from it.
    RemoteConfigProvider provider{staticData};
    std::vector<std::string> abSignals;
    // Declared after the list its callback writes to, so it is destroyed before that list.
    platform::Subscription abWatch =
        Data::Hub::TrackAbGroup.Subscribe([this](const std::string& what) { abSignals.push_back(what); });

    void SetUp() override {
        // The stored A/B pair lives in Prefs and would otherwise carry over from one test to the
        // next.
        platform::Prefs::DeleteAll();
        auto& values = staticData.settings.RemoteConfigValues;
        values.DefaultBooleanValues = {{"timer_enabled", true}, {"Should_Stop_Timer_While_In_UI", false}};
        values.DefaultNumberValues = {{"Coins_Per_Level_Completion", 50.0}, {"Ads_Continue_Timeout", 5.5}};
        // levels_timer has both a Value of {} and the text of a file, so a read shows which of the
        // two wins.
        values.DefaultStringValues = {
            {"Bonus_Levels", R"({"Levels":[5,15]})", "", std::nullopt},
            {"levels_timer", "{}", "StaticData/x.json", std::string(R"({"Levels":[1]})")}};
    }
    void SetNumber(const char* name, double value) {
        // Replaces the whole list, so the number defaults from SetUp are gone afterwards.
        staticData.settings.RemoteConfigValues.DefaultNumberValues = {{name, value}};
    }
};
} // namespace

TEST_F(RemoteConfigProviderTest, BeforeAFetchReadsGiveTheAssetDefaultsOrTheEmptyValue) {
    EXPECT_TRUE(provider.GetBool("timer_enabled"));
    EXPECT_EQ(provider.GetDouble("Ads_Continue_Timeout"), 5.5);
    // 5.5 is exact in both float and double, so plain equality is enough.
    EXPECT_EQ(provider.GetFloat("Ads_Continue_Timeout"), 5.5f);
    EXPECT_EQ(provider.GetInt("Coins_Per_Level_Completion"), 50);
    EXPECT_EQ(provider.GetString("Bonus_Levels"), R"({"Levels":[5,15]})");
    EXPECT_EQ(provider.GetString("levels_timer"), R"({"Levels":[1]})") << "the text file wins over Value";
    EXPECT_FALSE(provider.GetBool("unknown"));
    EXPECT_EQ(provider.GetDouble("unknown"), 0.0);
    EXPECT_EQ(provider.GetString("unknown"), "");
    EXPECT_FALSE(provider.GetBool("Timer_Enabled")) << "names are case-sensitive";
    EXPECT_EQ(provider.AbGroupName(), "undefined:undefined");
}

TEST_F(RemoteConfigProviderTest, GetIntTruncatesTowardZeroAndClampsWhatDoesNotFit) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        double value;
        int expected;
        bool logged;
    };
    // The fraction is dropped before the range is judged: 2147483647.9 becomes the largest int and
    // fits, so nothing is logged, while 2147483648.0 is one too many and is clamped with an error.
    // NaN has no nearest end and gives 0. The range must be settled before the cast, since
    // converting a double that does not fit an int is undefined.
    const Case cases[] = {
        {2.9, 2, false},
        {-2.9, -2, false},
        {0.0, 0, false},
        {2147483647.9, kMax, false},
        {-2147483648.9, kMin, false},
        {1e12, kMax, true},
        {-1e12, kMin, true},
        {2147483648.0, kMax, true},
        {std::numeric_limits<double>::quiet_NaN(), 0, true},
        {std::numeric_limits<double>::infinity(), kMax, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SetNumber("n", c.value);
        // A new capture for each row, so a row that expects no error is not failed by the one
        // before it.
        stopgo::test::LogCapture errors;
        EXPECT_EQ(provider.GetInt("n"), c.expected);
        EXPECT_EQ(errors.HasError({"\"n\""}), c.logged);
    }
    // A finite double, but beyond the largest float of about 3.4e38, so GetFloat clamps and logs
    // as GetInt does.
    SetNumber("n", 1e300);
    stopgo::test::LogCapture errors;
    EXPECT_EQ(provider.GetFloat("n"), std::numeric_limits<float>::max());
    EXPECT_TRUE(errors.HasError({"\"n\""}));
}

TEST_F(RemoteConfigProviderTest, AFetchCachesTheBackEndsValuesOfTheDefaultNamesOnly) {
    // Three values that can be read, two that cannot be read as their type, and one name without a
    // default. levels_timer is left out on purpose, to show a default surviving the fetch.
    backend.values = {{"timer_enabled", "false"},
                      {"Should_Stop_Timer_While_In_UI", "maybe"},
                      {"Coins_Per_Level_Completion", "75"},
                      {"Ads_Continue_Timeout", "soon"},
                      {"Bonus_Levels", R"({"Levels":[3]})"},
                      {"not_a_default", "1"}};
    stopgo::test::LogCapture errors;
    provider.FetchRemoteValues(backend);
    EXPECT_TRUE(provider.HasFetchedValues());
    EXPECT_FALSE(provider.GetBool("timer_enabled"));
    EXPECT_FALSE(provider.GetBool("Should_Stop_Timer_While_In_UI")) << "unreadable: the default";
    EXPECT_TRUE(errors.HasError({"Should_Stop_Timer_While_In_UI"}));
    EXPECT_EQ(provider.GetInt("Coins_Per_Level_Completion"), 75);
    // "soon" is no number, so the asset default of 5.5 stays, and the error names the key.
    EXPECT_EQ(provider.GetDouble("Ads_Continue_Timeout"), 5.5);
    EXPECT_TRUE(errors.HasError({"Ads_Continue_Timeout"}));
    EXPECT_EQ(provider.GetString("Bonus_Levels"), R"({"Levels":[3]})");
    EXPECT_EQ(provider.GetString("levels_timer"), R"({"Levels":[1]})")
        << "a name the back end lacks keeps the file";
    EXPECT_EQ(provider.GetDouble("not_a_default"), 0.0) << "only names with a default are read";

    // Cached values are never refreshed in the same run.
    backend.values["Coins_Per_Level_Completion"] = "99";
    // The second call logs an error and leaves the cache alone, so the 75 of the first fetch
    // stands against the new 99.
    provider.FetchRemoteValues(backend);
    EXPECT_EQ(provider.GetInt("Coins_Per_Level_Completion"), 75);
    EXPECT_TRUE(errors.HasError({"called again"}));
}

TEST_F(RemoteConfigProviderTest, BackEndBooleansReadTheWayTheSdkReadsThem) {
    // The key's default is false, so the true rows can only come from the fetched text. Letter
    // case does not matter, and empty text is false.
    for (const auto& [text, expected] : std::vector<std::pair<std::string, bool>>{{"TRUE", true},
                                                                                  {"1", true},
                                                                                  {"yes", true},
                                                                                  {"on", true},
                                                                                  {"0", false},
                                                                                  {"False", false},
                                                                                  {"", false}}) {
        // Each row needs its own provider, because a second fetch on the same one would be
        // ignored.
        RemoteConfigProvider fresh{staticData};
        backend.values = {{"Should_Stop_Timer_While_In_UI", text}};
        fresh.FetchRemoteValues(backend);
        EXPECT_EQ(fresh.GetBool("Should_Stop_Timer_While_In_UI"), expected) << text;
    }
}

TEST_F(RemoteConfigProviderTest, JsonValuesReadAsRecordsAndBadTextGivesTheCallersDefault) {
    // Differs from the asset's value and from the type's own defaults in both fields, so each
    // check shows where a result came from.
    const UnlockLevels callerDefault{{99}, 1};
    // Bonus is missing from the text and becomes 7, the type's default, not the caller's 1. The
    // caller's value is used as a whole or not at all.
    EXPECT_EQ(provider.GetJson("Bonus_Levels", callerDefault), (UnlockLevels{{5, 15}, 7}))
        << "missing keys: T's defaults";
    EXPECT_EQ(provider.GetJson("unknown", callerDefault), callerDefault);

    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {Case{"{\"Levels\":[5,", "Error parsing JSON (Bonus_Levels): not valid JSON"},
                          Case{"[5,15]", "Error parsing JSON (Bonus_Levels): not a JSON object"}}) {
        // Index 0 is Bonus_Levels, by the order in SetUp. Nothing has been fetched, so the read
        // sees the edited default.
        staticData.settings.RemoteConfigValues.DefaultStringValues[0].Value = c.text;
        stopgo::test::LogCapture errors;
        EXPECT_EQ(provider.GetJson("Bonus_Levels", callerDefault), callerDefault);
        EXPECT_TRUE(errors.HasError({c.error})) << c.text;
    }

    // One unreadable element or field spoils the whole value: a list with an element left out
    // would shift what other lists pair with it by index.
    for (const char* text : {R"({"Levels":[5,"x",25]})", R"({"Levels":[5,25],"Bonus":"no"})"}) {
        staticData.settings.RemoteConfigValues.DefaultStringValues[0].Value = text;
        stopgo::test::LogCapture errors;
        EXPECT_EQ(provider.GetJson("Bonus_Levels", callerDefault), callerDefault) << text;
        // Two errors are expected for one bad value: the first gives the place inside the JSON,
        // the second says that the whole value was given up.
        EXPECT_TRUE(errors.HasError({"remote value Bonus_Levels: "})) << "the place is named: " << text;
        EXPECT_TRUE(errors.HasError({"Error parsing JSON (Bonus_Levels): a value has the wrong type"}))
            << text;
    }
}

TEST_F(RemoteConfigProviderTest, TheAbGroupIsComparedWithTheStoredPairAndReported) {
    struct Case {
        const char* name;
        std::optional<std::string> storedName, storedGroup;
        std::optional<std::string> fetchedName, fetchedGroup;
        std::vector<std::string> signals;
        const char* abGroupName;
    };
    // The stored and fetched pairs are compared as a whole, so a change in either half signals
    // remove and then add. Missing halves read as undefined. Two empty stored texts count as no
    // group, but a stored group without a name counts as a previous one and is removed. Leaving
    // the test also signals add, for the undefined pair.
    const Case cases[] = {
        {"first run", std::nullopt, std::nullopt, "exp1", "A", {"add"}, "exp1:A"},
        {"unchanged", "exp1", "A", "exp1", "A", {}, "exp1:A"},
        {"new group", "exp1", "A", "exp1", "B", {"remove", "add"}, "exp1:B"},
        {"new name", "exp1", "A", "exp2", "A", {"remove", "add"}, "exp2:A"},
        {"never in a test",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {},
         "undefined:undefined"},
        {"stored empty texts", "", "", std::nullopt, std::nullopt, {}, "undefined:undefined"},
        {"left the test", "exp1", "A", std::nullopt, std::nullopt, {"remove", "add"}, "undefined:undefined"},
        {"only a group stored", std::nullopt, "A", "exp1", "A", {"remove", "add"}, "exp1:A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fetch of the previous case may have stored its own pair, which this case must not
        // find.
        platform::Prefs::DeleteAll();
        if (c.storedName)
            platform::Prefs::SetString("ABTestName", *c.storedName);
        if (c.storedGroup)
            platform::Prefs::SetString("ABTestGroup", *c.storedGroup);
        backend.values.clear();
        backend.userProperties.clear();
        if (c.fetchedName)
            backend.values["ABTestName"] = *c.fetchedName;
        if (c.fetchedGroup)
            backend.values["ABTestGroup"] = *c.fetchedGroup;
        abSignals.clear();

        // Built once Prefs and the back end are ready, so that its single fetch compares exactly
        // the two pairs of this case.
        RemoteConfigProvider fresh{staticData};
        fresh.FetchRemoteValues(backend);
        EXPECT_EQ(abSignals, c.signals);
        EXPECT_EQ(fresh.AbGroupName(), c.abGroupName);
        // The property is set once even when nothing changed, so the back end learns the group in
        // each run.
        ASSERT_EQ(backend.userProperties.size(), 1u) << "set in every case";
        EXPECT_EQ(backend.userProperties[0],
                  (std::pair<std::string, std::string>{"ab_group", c.abGroupName}));
        // Where a change was signalled, the new pair must also have replaced the stored one, or
        // the next run would signal it again. After leaving the test, undefined is stored for both
        // halves.
        if (!c.signals.empty()) {
            EXPECT_EQ(platform::Prefs::GetString("ABTestName") + ":" +
                          platform::Prefs::GetString("ABTestGroup"),
                      c.abGroupName);
        }
    }
}
