/*
 * Tests how static data is loaded from a folder the test fills itself. Each test writes the assets
 * it needs, calls Load once under a log capture, then reads the typed records and the logged
 * errors. What is missing or unreadable falls back to the code defaults, and after reading, text
 * files and skin references are resolved across assets.
 */
#include "frame/staticdata/StaticDataService.h"
#include "support/LogCapture.h"
#include "platform/core/Resources.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace stopgo;
using namespace stopgo::frame;

namespace {
// Static data in a folder of its own, so each test writes exactly the assets it needs.
class StaticDataServiceTest : public ::testing::Test {
protected:
    test::TemporaryFolder folder;
    StaticDataService service;

    // The root must point to the folder before Load runs. TearDown puts it back while the folder
    // still exists, since fixture members are destroyed only after it.
    void SetUp() override { platform::Resources::SetRoot(folder.Path()); }
    void TearDown() override { platform::Resources::SetRoot({}); }

    // Creates the parent folders first, as a file stream does not make them. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before Load reads
    // it, and binary mode keeps line ends unchanged.
    void Write(const std::string& relPath, const std::string& text) {
        const auto path = folder.Path() / relPath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};
} // namespace

TEST_F(StaticDataServiceTest, BeforeLoadAndForAMissingAssetTheCodeDefaultsAreServed) {
    EXPECT_EQ(service.SettingsStaticData(), SettingsStaticData{});
    // Only this one of the seven assets exists, so each of the other six must log its own path.
    // The exact count at the end shows that nothing else was reported.
    Write("StaticData/PlayerStaticData.json", R"({"_playerPrefab":"Gameplay/Player"})");
    stopgo::test::LogCapture errors;
    service.Load();
    EXPECT_TRUE(service.IsLoaded());
    EXPECT_EQ(service.PlayerStaticData().PlayerPrefab, "Gameplay/Player");
    EXPECT_EQ(service.RainbowWheelStaticData(), RainbowWheelStaticData{});
    EXPECT_EQ(service.RainbowWheelStaticData().UnlockAfterLevel, 3);
    for (const char* path :
         {"StaticData/SettingsStaticData.json", "StaticData/UIStaticData.json",
          "StaticData/CharacterStaticData.json", "StaticData/AchievementsStaticData.json",
          "StaticData/DailyRewardsStaticData.json", "StaticData/RainbowWheelStaticData.json"}) {
        EXPECT_TRUE(errors.HasError({std::string("no static-data asset at ") + path})) << path;
    }
    EXPECT_EQ(errors.errors.size(), 6u);
}

TEST_F(StaticDataServiceTest, LoadReadsEachAssetOnce) {
    Write("StaticData/RainbowWheelStaticData.json", R"({"_unlockAfterLevel":8})");
    stopgo::test::LogCapture missingOthers;
    service.Load();
    // The file changes between the two loads, so a second read would give 9. The value stays 8
    // because a repeated Load keeps what is already there.
    Write("StaticData/RainbowWheelStaticData.json", R"({"_unlockAfterLevel":9})");
    service.Load();
    EXPECT_EQ(service.RainbowWheelStaticData().UnlockAfterLevel, 8);
}

TEST_F(StaticDataServiceTest, UnreadableContentIsLoggedWithItsFileAndFieldAndKeepsTheDefaults) {
    // Holds two faults at different depths: a text where a number belongs, and a number where a
    // whole record belongs. The first costs only MoveSpeed, which keeps its default of 100 while
    // FOV beside it is read as 42. The second leaves the whole record at its defaults.
    Write(
        "StaticData/SettingsStaticData.json",
        R"({"_gameSettings":{"PlayerParameters":{"MoveSpeed":"fast","FOV":42}},"_monetizationSettings":3})");
    // Text cut off in the middle cannot be parsed at all, so no field is recovered and the whole
    // asset keeps its defaults. The error then names the file without a field.
    Write("StaticData/UIStaticData.json", R"({"_tabBarPrefab":)");
    stopgo::test::LogCapture errors;
    service.Load();
    const auto& player = service.SettingsStaticData().GameSettings.PlayerParameters;
    EXPECT_EQ(player.MoveSpeed, 100.f);
    EXPECT_EQ(player.FOV, 42.f) << "the readable fields of the asset still count";
    EXPECT_EQ(service.SettingsStaticData().MonetizationSettings, MonetizationSettings{});
    EXPECT_EQ(service.UIStaticData(), UIStaticData{});
    EXPECT_TRUE(errors.HasError({"StaticData/SettingsStaticData.json: _gameSettings.PlayerParameters.MoveSpeed"}));
    EXPECT_TRUE(errors.HasError({"StaticData/SettingsStaticData.json: _monetizationSettings"}));
    EXPECT_TRUE(errors.HasError({"StaticData/UIStaticData.json: not valid JSON"}));
}

TEST_F(StaticDataServiceTest, StringDefaultsTakeTheirTextFileWhenItExists) {
    Write("StaticData/SettingsStaticData.json", R"({"_remoteConfigValues":{"_defaultStringValues":[
        {"Name":"levels_timer","Value":"{}","TextFile":"StaticData/Remote/timers.json"},
        {"Name":"gone","Value":"kept","TextFile":"StaticData/Remote/gone.json"}]}})");
    Write("StaticData/Remote/timers.json", R"({"LevelTimers":[]})");
    stopgo::test::LogCapture errors;
    service.Load();
    const auto& values = service.SettingsStaticData().RemoteConfigValues;
    // The content of the text file wins over the inline value, which is an empty object here.
    EXPECT_EQ(values.FindString("levels_timer")->DefaultText(), R"({"LevelTimers":[]})");
    // With its file absent, the entry keeps the inline value and an error is logged, so a lookup
    // still has something to return.
    EXPECT_EQ(values.FindString("gone")->DefaultText(), "kept");
    EXPECT_TRUE(errors.HasError({"\"gone\": no text file at StaticData/Remote/gone.json"}));
}

// The accessors of the interface have bodies of their own that serve default records, so a test
// double needs to implement nothing but Load.
TEST(IStaticDataService, AStandInThatOnlyLoadsStillServesTheCodeDefaults) {
    struct LoadOnly final : IStaticDataService {
        void Load() override {}
    } standIn;
    EXPECT_EQ(standIn.SettingsStaticData().GameSettings.GodModeParameters.MoveSpeed, 150.f);
    EXPECT_EQ(standIn.DailyRewardsStaticData().FallbackCoinsAmount, 500);
    EXPECT_EQ(standIn.UIStaticData().CoinsFlightSettings.BurstRadius, 150.f);
    EXPECT_TRUE(standIn.CharacterStaticData().CharacterList.Characters.empty());
}

TEST_F(StaticDataServiceTest, RewardSkinsNamedByIdAreCompletedFromTheCatalogue) {
    // The catalogue is the source the two assets below are completed from. They name skins by id
    // alone, so a name, cost or rarity seen later can only have come from here.
    Write("StaticData/CharacterStaticData.json", R"({"_characterList":{"DefaultCharacter":{"Id":"default"},
        "Characters":[{"Id":"turtle","CharacterName":"Turtle","Cost":4000},{"Id":"ninja","Rarity":3}]}})");
    // Covers the three outcomes: turtle is an entry and gets completed, knight is in no entry and
    // is logged while keeping its id, and default is found although it is not among the entries.
    Write("StaticData/AchievementsStaticData.json",
          R"({"_turtleSkin":{"Id":"turtle"},"_knightSkin":{"Id":"knight"},"_crabSkin":{"Id":"default"}})");
    // Reward type 0 grants the character and makes its id a reference. Type 1 is a chest, so its
    // unknown id is ignored and must not be logged.
    Write("StaticData/SettingsStaticData.json", R"({"_dailyMissionsSettings":{"_chapters":[
        {"_chapterId":"c1","_rewardType":0,"_rewardCharacter":{"Id":"ninja"}},
        {"_chapterId":"chest","_rewardType":1,"_rewardCharacter":{"Id":"gone"}}]}})");
    stopgo::test::LogCapture errors;
    service.Load();
    const auto& achievements = service.AchievementsStaticData();
    EXPECT_EQ(achievements.TurtleSkin.CharacterName, "Turtle");
    EXPECT_EQ(achievements.TurtleSkin.Cost, 4000);
    EXPECT_EQ(achievements.CrabSkin.Id, "default") << "the default skin counts as the catalogue's";
    EXPECT_EQ(achievements.KnightSkin.Id, "knight");
    EXPECT_TRUE(errors.HasError({"StaticData/AchievementsStaticData.json: _knightSkin names the skin \"knight\""}));
    const auto& chapters = service.SettingsStaticData().DailyMissionsSettings.Chapters;
    // The rarity is stored as a number, and the 3 given for ninja in the catalogue reads back as
    // Legendary.
    EXPECT_EQ(chapters[0]->RewardCharacter.Rarity, types::CharacterRarity::Legendary);
    EXPECT_FALSE(errors.HasError({"\"gone\""})) << "a chest chapter's skin is not a reference";
}
