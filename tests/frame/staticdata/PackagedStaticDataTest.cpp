// The shipped static-data assets: they load without an error line, carry the code defaults where the
// game gives them, every remote-configuration name has its default, and the content is consistent.
#include "support/LogCapture.h"
#include "frame/staticdata/StaticDataService.h"
#include "platform/json/JsonText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace stopgo;
using namespace stopgo::frame;

namespace {
// Loads the real assets anew for each test. The capture lives only inside SetUp, so it covers the
// load and not the lookups made by the tests.
class PackagedStaticDataTest : public ::testing::Test {
protected:
    StaticDataService service;
    void SetUp() override {
        stopgo::test::LogCapture errors;
        service.Load();
        // Comparing with an empty list, and not just testing for emptiness, prints the offending
        // lines on failure. A fatal failure in SetUp also keeps the test body from running on
        // half-loaded data.
        ASSERT_EQ(errors.errors, std::vector<std::string>{});
    }

    // Finds a catalogue skin by its exact id, leaving out the default skin, which is not among the
    // available ones. The result is null for an unknown id, so callers assert on it before they
    // dereference it.
    const types::CharacterData* Skin(const std::string& id) const {
        for (const auto* skin : service.CharacterStaticData().CharacterList.AvailableCharacters()) {
            if (skin->Id == id) {
                return skin;
            }
        }
        return nullptr;
    }
};

} // namespace

TEST_F(PackagedStaticDataTest, TheTuningAssetsHoldTheCodeDefaults) {
    const auto& settings = service.SettingsStaticData();
    EXPECT_EQ(settings.GameSettings, GameSettings{});
    EXPECT_EQ(settings.MonetizationSettings, MonetizationSettings{});

    // Taken by value, so clearing the prefab leaves the service's data alone. Content that only
    // the asset can supply is checked and then emptied, after which the whole struct can be
    // compared with its code defaults, new fields included.
    auto flight = service.UIStaticData().CoinsFlightSettings;
    EXPECT_FALSE(flight.CoinPrefab.empty());
    flight.CoinPrefab.clear();
    EXPECT_EQ(flight, CurrencyFlightSettings{});

    auto wheel = service.RainbowWheelStaticData();
    EXPECT_FALSE(wheel.FreeWheelSegments.empty());
    EXPECT_FALSE(wheel.RewardedWheelSegments.empty());
    wheel.FreeWheelSegments.clear();
    wheel.RewardedWheelSegments.clear();
    EXPECT_EQ(wheel, RainbowWheelStaticData{});

    // Missions and chapters are content and not tuning, so they are removed before the comparison.
    // A tuning default changed in code alone, or in the asset alone, fails here.
    auto missions = settings.DailyMissionsSettings;
    missions.Missions.clear();
    missions.Chapters.clear();
    EXPECT_EQ(missions, DailyMissionsSettings{});
    EXPECT_EQ(service.DailyRewardsStaticData().FallbackCoinsAmount, 500);
}

TEST_F(PackagedStaticDataTest, EveryRemoteNameHasADefaultOfItsType) {
    const auto& values = service.SettingsStaticData().RemoteConfigValues;
    // Each name is looked up through the finder of its own type, so a number stored among the
    // strings would count as missing.
    for (const char* name : {"Should_Stop_Timer_While_In_UI", "timer_enabled"}) {
        EXPECT_NE(values.FindBool(name), nullptr) << name;
    }
    for (const char* name :
         {"rainbowPath_reward", "rainbowPath_access_lvl", "Rate_Us_First_Show_After_Level",
          "Rate_Us_Show_Each_X_Levels", "Coins_Per_Level_Completion", "Level_Complete_Rewarded_Video_Chance",
          "Ads_Reward_First_Chance", "Ads_Reward_Second_Chance", "Ads_Reward_Multiplier_1",
          "Ads_Reward_Multiplier_2", "Ads_Continue_Timeout", "Shop_Ads_Reward", "Levels_Without_Intersitial",
          "Interstitial_Interval", "Banner_Refresh_Time", "Mrec_Refresh_Time"}) {
        EXPECT_NE(values.FindNumber(name), nullptr) << name;
    }
    struct JsonDefault {
        const char* name;
        const char* key;
    };
    // Pairs each string value that carries JSON with the key of the array it must hold. A name
    // with no default stops the test, because the record is dereferenced right after.
    for (const auto& json :
         {JsonDefault{"levels_timer", "LevelTimers"}, JsonDefault{"Bonus_Levels", "Levels"},
          JsonDefault{"challenge_levels", "Levels"}, JsonDefault{"challenge_levels_reward", "Rewards"}}) {
        const auto* record = values.FindString(json.name);
        ASSERT_NE(record, nullptr) << json.name;
        const auto parsed = platform::JsonText::Parse(record->DefaultText());
        // An object is required before the key is looked up in the next line.
        ASSERT_TRUE(parsed && parsed->is_object()) << json.name;
        EXPECT_TRUE(parsed->at(json.key).is_array()) << json.name;
    }
    // DefaultText falls back to the inline value when the text file is absent, so the loop above
    // could pass without the file. This line makes sure that the file itself was read.
    EXPECT_TRUE(values.FindString("levels_timer")->TextFileText.has_value()) << "its text file is packaged";
    // These texts are compared character by character, so added spaces in the asset fail even
    // where the levels stay the same.
    EXPECT_EQ(values.FindString("Bonus_Levels")->DefaultText(), R"({"Levels":[5,15,25,35,45,55]})");
    EXPECT_EQ(values.FindString("challenge_levels")->DefaultText(), R"({"Levels":[10,20,30]})");
    EXPECT_EQ(values.FindString("challenge_levels_reward")->DefaultText(), R"({"Rewards":[120,130,140]})");
    EXPECT_EQ(values.FindString("ABTestName")->DefaultText(), "undefined");
    EXPECT_EQ(values.FindString("ABTestGroup")->DefaultText(), "undefined");

    // Insertion into the set reports false for a name already present. Each list gets a set of its
    // own, so a name used once as a number and once as a string is not caught here.
    const auto expectUnique = [](const auto& list) {
        std::set<std::string> names;
        for (const auto& record : list) {
            EXPECT_TRUE(names.insert(record.Name).second) << "duplicate default " << record.Name;
        }
    };
    expectUnique(values.DefaultBooleanValues);
    expectUnique(values.DefaultNumberValues);
    expectUnique(values.DefaultStringValues);
}

TEST_F(PackagedStaticDataTest, TheSkinCatalogueHoldsEverySkinOthersName) {
    const auto& catalogue = service.CharacterStaticData().CharacterList;
    const auto skins = catalogue.AvailableCharacters();
    EXPECT_GE(skins.size(), 45u) << "enough for the 45-skin achievement";
    // The set starts with the default skin's id, so a catalogue entry that reuses this id is
    // reported as a duplicate as well.
    std::set<std::string> ids{catalogue.DefaultCharacter.Id};
    for (const auto* skin : skins) {
        EXPECT_TRUE(ids.insert(skin->Id).second) << "duplicate skin id " << skin->Id;
        EXPECT_FALSE(skin->ModelTemplate.empty()) << skin->Id;
        EXPECT_GT(skin->Cost, 0) << skin->Id;
    }
    ASSERT_GE(catalogue.DefaultColors.size(), 2u);
    // The size is asserted first because two elements are read. Only the first two colours are
    // compared with each other.
    EXPECT_NE(catalogue.DefaultColors[0].DefaultColor, catalogue.DefaultColors[1].DefaultColor);

    const auto& achievements = service.AchievementsStaticData();
    for (const auto* skin : {&achievements.TurtleSkin, &achievements.KnightSkin, &achievements.CrabSkin}) {
        ASSERT_NE(Skin(skin->Id), nullptr) << skin->Id;
        // Compares whole records, not ids. Loading completes a skin named by id from the
        // catalogue, so a copy with a different cost or name fails here.
        EXPECT_EQ(*Skin(skin->Id), *skin);
    }
    for (const auto& chapter : service.SettingsStaticData().DailyMissionsSettings.Chapters) {
        ASSERT_TRUE(chapter.has_value());
        // Only a chapter that rewards a character refers to a skin. For the others the id in
        // RewardCharacter need not exist in the catalogue.
        if (chapter->HasCharacterReward()) {
            ASSERT_NE(Skin(chapter->RewardCharacter.Id), nullptr) << chapter->ChapterId;
            EXPECT_EQ(*Skin(chapter->RewardCharacter.Id), chapter->RewardCharacter);
        }
    }
}

TEST_F(PackagedStaticDataTest, TheTablesAreComplete) {
    const auto& achievements = service.AchievementsStaticData().Achievements;
    EXPECT_EQ(achievements.size(), 25u);
    std::set<std::string> ids;
    for (const auto& config : achievements) {
        EXPECT_TRUE(ids.insert(config.Id).second) << config.Id;
        EXPECT_FALSE(config.CurrentPlatformId().empty()) << config.Id;
        // The flag and the step count must agree in both directions: a target of 1 needs false,
        // and a target of 10 needs true.
        EXPECT_EQ(config.IsIncremental, config.TargetSteps > 1) << config.Id;
        // Compares addresses, so the lookup must return the stored entry itself. With a duplicate
        // id it could find only one of the two entries.
        EXPECT_EQ(service.AchievementsStaticData().GetAchievementConfig(config.Id), &config);
    }
    EXPECT_NE(service.AchievementsStaticData().GetAchievementConfig("win_rainbow_path"), nullptr);

    const auto& rewards = service.DailyRewardsStaticData();
    // Looking up days 1 to N in a table of N rows also rules out duplicates. With 7 rows, two for
    // day 3 would leave one of the days 1 to 7 without a row, and its lookup would return null.
    for (int day = 1; day <= static_cast<int>(rewards.DailyRewards.size()); ++day) {
        ASSERT_NE(rewards.GetRewardByDay(day), nullptr) << "days 1 to N, each once";
    }
    // A day past the end gives null; the lookup neither wraps round to day 1 nor repeats the last
    // reward.
    EXPECT_EQ(rewards.GetRewardByDay(static_cast<int>(rewards.DailyRewards.size()) + 1), nullptr);

    const auto& stages = service.SettingsStaticData().RainbowPathPlayersSettings.rainbowPathPlayersSettings;
    ASSERT_EQ(stages.size(), 8u) << "rows 0 to 7";
    for (const auto& row : stages) {
        // Equal bounds are allowed and describe a fixed number of players.
        EXPECT_LE(row.minPlayersCount, row.maxPlayersCount);
    }

    for (const auto& chapter : service.SettingsStaticData().DailyMissionsSettings.Chapters) {
        // A chapter needs at least one day, and each day at least one usable mission to begin
        // with.
        EXPECT_FALSE(chapter->Days.empty()) << chapter->ChapterId;
        for (const auto& day : chapter->Days) {
            ASSERT_TRUE(day.has_value());
            EXPECT_FALSE(day->InitialMissions.empty());
            for (const auto& mission : day->InitialMissions) {
                EXPECT_TRUE(mission.IsUsable()) << mission.MissionId;
            }
        }
    }

    // A set counts distinct screen types, so a repeated row cannot make up for a missing one.
    // Together with the check for Unknown, the size of 14 means that the real types are covered.
    std::set<types::EScreenType> screens;
    for (const auto& row : service.UIStaticData().ScreensSettings.ScreensPrefabs) {
        screens.insert(row.ScreenType);
    }
    EXPECT_EQ(screens.size(), 14u) << "every screen type but Unknown";
    EXPECT_EQ(screens.count(types::EScreenType::Unknown), 0u);
    // This counts rows, not distinct popup types, so a duplicate row would go unnoticed as long as
    // the total stays at 9.
    EXPECT_EQ(service.UIStaticData().PopupsSettings.PopupsPrefabs.size(), 9u);

    const auto& levels = service.SettingsStaticData().LevelsMainConfig;
    ASSERT_FALSE(levels.NormalLevels.empty());
    // Samples the first level of each list to catch lists that were swapped. The emptiness checks
    // before each sample protect the index.
    EXPECT_EQ(levels.NormalLevels[0].Type, types::LevelType::Normal);
    ASSERT_FALSE(levels.BonusLevels.empty());
    EXPECT_EQ(levels.BonusLevels[0].Type, types::LevelType::Bonus);
    ASSERT_FALSE(levels.ChallengeLevels.empty());
    EXPECT_EQ(levels.ChallengeLevels[0].Type, types::LevelType::Challenge);
    EXPECT_FALSE(service.PlayerStaticData().PlayerPrefab.empty());
}
