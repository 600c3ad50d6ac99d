/*
 * Pins the saved player record: its exact JSON text, how it is read, and its event times. Two
 * golden files fix the text of a new and of a filled record, and FilledRecord builds in code what
 * the second one holds, so writing is compared as text and reading as records. Reading starts from
 * a default PlayerData: missing keys keep their defaults, unknown keys are passed over, and a
 * malformed value gives up the whole record. Installing a record through GameValues then supplies
 * a daily missions record that was null.
 */
#include "frame/records/PlayerData.h"
#include "support/LogCapture.h"
#include "frame/state/GameValues.h"
#include "platform/device/Device.h"
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace stopgo;
using frame::Data::LocalDateTime;
using frame::Data::Progress::PlayerData;

namespace {
// Reads the file in binary so that no line ends are translated, then drops those at the end,
// because the writer emits none while an editor may add one. A file that cannot be opened gives an
// empty string, which then fails the comparison.
std::string Golden(const std::string& name) {
    std::ifstream file(std::string(STOPGO_RECORDS_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string s = text.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) {
        s.pop_back();
    }
    return s;
}

// The last argument is the label that starts the error messages, which the malformed-record test
// relies on.
PlayerData Read(std::string_view text) {
    return platform::JsonRecord::Read(text, PlayerData{}, "saved record");
}

// The record the hand-written PlayerData.filled.json describes: every nested record with entries.
PlayerData FilledRecord() {
    using namespace frame::Data::Progress;
    // Several nested records below are filled by position, so reordering the fields of such a type
    // changes what these values mean as well as the order in the JSON.
    PlayerData d;
    d.Metadata = {"g07731", 7, 1700000000123};
    d.Coins = 1250;
    d.CurrentLevel = 12;
    d.CurrentCharacterId = "ruby";
    d.AudioEnabled = false;
    d.SessionCount = 11;
    d.LevelCount = 15;
    d.FirstRateUsShown = true;
    d.RateUsCounter = 10;
    d.HasNewShopItems = true;
    d.UnlockedCharacters = {"ruby", "lime"};
    d.CharacterAdsWatched = {{"cherry", 2}};
    d.CurrentBonusLevel = 1;
    d.UnlockedBonusLevelsCount = 2;
    d.ShowNewBonusLevel = true;
    d.HasNewSpecialLevels = true;
    d.rainbowPathState = types::RainbowPathState::InProgress;
    d.RainbowPathLevelsCompleted = 3;
    d.RainbowPathCurrentPlayersCount = 30;
    d.RainbowPathPreviousPlayersCount = 48;
    d.RainbowPathAttemptCount = 2;
    d.RainbowPathAdsCount = 1;
    d.CurrentChallengeLevel = 1;
    d.UnlockedChallengeLevelsCount = 1;
    d.HasNewChallengeLevels = true;
    d.RainbowPathCharacters = {{"sky", 4, true, false}, {"ruby", 0, false, true}};
    d.RainbowPathTutorialShowed = true;
    // Assigned as finished text, not through the setter, so the record does not depend on the
    // device's culture.
    d.rainbowPathFailedTime = "1/15/2024 3:04:05 PM";
    d.AchievementsProgressData.GuestProgress.Achievements = {{"complete_levels_5", false, true, 3}};
    d.AchievementsProgressData.AccountsProgress = {{"g07731", {{"complete_first_level", true, false, 1}}}};
    d.DailyRewardsProgressData = {2, 1700000000, 0, 1699990000};
    auto& wheel = d.RainbowWheelProgressData;
    wheel.IsUnlocked = true;
    wheel.FreeSpins = 1;
    wheel.LastFreeSpinTime = 1700000100;
    wheel.LevelRewardCheckpoint = 20;
    wheel.RewardedSpinsUsed = 2;
    wheel.FreeWheelModel.SegmentModels = {{ERainbowWheelRewardType::Coins, 50, ""},
                                          {ERainbowWheelRewardType::CommonSkin, 0, "mint"}};
    wheel.HasPendingSpinResult = true;
    // Repeats the reward of the second segment above: CommonSkin, 0 and mint.
    wheel.PendingSpinResult = {ERainbowWheelSpinType::Rewarded, 1, ERainbowWheelRewardType::CommonSkin, 0,
                               "mint"};
    // The daily missions record is optional. Dereferencing it is valid here because a default
    // PlayerData already holds one.
    auto& missions = *d.DailyMissionsProgressData;
    missions.HasOpenedScreen = true;
    missions.ChapterId = "chapter_1";
    missions.ChapterMissionsCompleted = 4;
    missions.MissionDate = "2024-01-15";
    missions.DayCycleChapterId = "chapter_1";
    missions.DayCycleStartDate = "2024-01-14";
    missions.IssuedChapterId = "chapter_1";
    missions.SetInstanceId = "0123456789abcdef0123456789abcdef";
    missions.FreeRerollsUsed = 1;
    DailyMissionInstanceData mission;
    mission.InstanceId = "fedcba9876543210fedcba9876543210";
    mission.MissionId = "rarity_rare_2";
    mission.MissionType = DailyMissionType::CompleteLevelsWithRarity;
    mission.Rarity = types::CharacterRarity::Rare;
    mission.Target = 2;
    mission.Progress = 1;
    mission.RewardSoft = 100;
    mission.Description = "Complete {0} levels wearing a {1} skin";
    missions.Missions = {mission};
    missions.PendingChapterRewards = {{"ninja", 0}};
    missions.LastOpenedReminder = "daily_missions:2024-01-14";
    return d;
}
} // namespace

TEST(PlayerData, ANewRecordIsWrittenAsTheHandWrittenCompactText) {
    // The comparison is byte for byte: adding, renaming or reordering a field fails here until the
    // golden file is changed with it.
    EXPECT_EQ(platform::JsonRecord::Write(PlayerData{}), Golden("PlayerData.new.json"));
}

TEST(PlayerData, EveryNestedRecordIsWrittenInFullInFieldOrder) {
    EXPECT_EQ(platform::JsonRecord::Write(FilledRecord()), Golden("PlayerData.filled.json"));
}

TEST(PlayerData, WrittenRecordsReadBackEqual) {
    const PlayerData fresh = Read(Golden("PlayerData.new.json"));
    EXPECT_EQ(fresh, PlayerData{});
    // The defaults are also spelled out, because comparing with PlayerData{} would still pass if a
    // default changed on both sides.
    EXPECT_TRUE(fresh.AudioEnabled);
    EXPECT_EQ(fresh.Metadata.SaveVersion, 0);
    EXPECT_EQ(fresh.Metadata.LastSavedTimeMs, 0);
    EXPECT_TRUE(fresh.Metadata.OwnerId.empty());
    EXPECT_EQ(fresh.AchievementsProgressData.GuestProgress.UserId, "guest");

    EXPECT_EQ(Read(Golden("PlayerData.filled.json")), FilledRecord());
}

TEST(PlayerData, ARecordFromAnEarlierVersionReadsWithDefaultsAndGetsItsDailyMissionsOnInstall) {
    // Saved before daily missions, the wheel and the rainbow path times existed; one key since retired.
    const std::string old =
        R"({"Metadata":{"OwnerId":"g1","SaveVersion":41},"Coins":930,"CurrentLevel":27,"AudioEnabled":false,)"
        R"("UnlockedCharacters":["lime"],"RetiredCounter":3,"AchievementsProgressData":{"GuestProgress":{"UserId":"guest"}}})";
    // Capturing starts before the read, so it shows that neither the missing keys nor the unknown
    // RetiredCounter logs an error.
    stopgo::test::LogCapture errors;
    PlayerData record = platform::JsonRecord::Read(old, PlayerData{}, "saved record");
    EXPECT_TRUE(errors.errors.empty());
    EXPECT_EQ(record.Metadata.OwnerId, "g1");
    EXPECT_EQ(record.Metadata.SaveVersion, 41);
    // Defaults apply inside nested records too: Metadata is present but lacks this key, so it
    // stays 0 beside the 41 that was read.
    EXPECT_EQ(record.Metadata.LastSavedTimeMs, 0);
    EXPECT_EQ(record.Coins, 930);
    EXPECT_EQ(record.CurrentLevel, 27);
    EXPECT_FALSE(record.AudioEnabled);
    EXPECT_EQ(record.UnlockedCharacters, std::vector<std::string>{"lime"});
    EXPECT_EQ(record.SessionCount, 0);
    EXPECT_EQ(record.RainbowWheelProgressData, frame::Data::Progress::RainbowWheelProgressData{});
    EXPECT_TRUE(record.rainbowPathFailedTime.empty());

    // Another installation wrote the missing record as null: it is absent until the record is installed.
    PlayerData nulled = Read(R"({"Coins":5,"DailyMissionsProgressData":null})");
    // Null is not the same as a missing key: a missing key keeps the default record, while null
    // empties the optional.
    EXPECT_FALSE(nulled.DailyMissionsProgressData.has_value());
    // SetData fills in the absent record with a default one and leaves the rest alone, as the 5
    // coins show. The record is moved in, so nulled must not be read afterwards.
    frame::Data::GameValues::SetData(std::move(nulled));
    ASSERT_TRUE(frame::Data::GameValues::Data().DailyMissionsProgressData.has_value());
    EXPECT_EQ(frame::Data::GameValues::DailyMissionsProgressData(),
              frame::Data::Progress::DailyMissionsProgressData{});
    EXPECT_EQ(frame::Data::GameValues::Coins(), 5);
}

TEST(PlayerData, AMalformedRecordGivesTheDefaultsWithAnErrorNamingTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each message starts with the label and then gives the path to the value: a dot leads into a
    // nested record and brackets hold a zero-based index, so the second element's bad Id is
    // CharacterAdsWatched[1].Id. 1e12 is a whole number but does not fit an int, and 2.5 is not
    // whole, so both are refused instead of being rounded or clamped.
    const Case cases[] = {
        {R"({"Coins":)", "saved record: not valid JSON"},
        {R"([1,2,3])", "saved record: expected an object"},
        {R"({"Coins":"lots"})", "saved record: Coins: expected an integer"},
        {R"({"Coins":1e12})", "saved record: Coins: expected an integer"},
        {R"({"CurrentLevel":2.5})", "saved record: CurrentLevel: expected an integer"},
        {R"({"AudioEnabled":1})", "saved record: AudioEnabled: expected a boolean"},
        {R"({"Metadata":{"LastSavedTimeMs":"x"}})", "saved record: Metadata.LastSavedTimeMs"},
        {R"({"CharacterAdsWatched":[{"Id":"a","WatchedCount":1},{"Id":7}]})",
         "saved record: CharacterAdsWatched[1].Id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        stopgo::test::LogCapture errors;
        const PlayerData record = Read(c.text);
        // The failure message prints the first captured error, and checks for an empty list first
        // because index 0 would then be invalid.
        EXPECT_TRUE(errors.HasError({c.error})) << (errors.errors.empty() ? "" : errors.errors[0]);
        EXPECT_EQ(record.Coins, 0);
        EXPECT_EQ(record.CurrentLevel, 0);
        EXPECT_TRUE(record.AudioEnabled);
    }
}

TEST(PlayerData, EventTimesAreTheDeviceCulturesTextAndUnreadableTextIsTheMinimum) {
    // The locale is process-wide and is consulted at each write and each read, not stored with the
    // record.
    platform::Device::SetLocale({"en", "US"});
    PlayerData record;
    EXPECT_EQ(record.RainbowPathFailedTime(), LocalDateTime::MinValue()) << "unset";

    record.SetRainbowPathInvitedTime(LocalDateTime::FromCivil(2024, 1, 15, 15, 4, 5));
    EXPECT_EQ(record.rainbowPathInvitedTime, "1/15/2024 3:04:05 PM");
    EXPECT_EQ(record.RainbowPathInvitedTime(), LocalDateTime::FromCivil(2024, 1, 15, 15, 4, 5));

    // Text that is no date gives the same minimum as an unset time, so callers cannot tell the two
    // apart by the value.
    record.rainbowPathCompletedTime = "yesterday";
    EXPECT_EQ(record.RainbowPathCompletedTime(), LocalDateTime::MinValue());

    // A text written under one culture and read under another can fail to read: the minimum then.
    platform::Device::SetLocale({"de", "DE"});
    // The text stays as en-US wrote it when the locale changes; day-first, 1/15/2024 is day 1 of
    // month 15.
    EXPECT_EQ(record.RainbowPathInvitedTime(), LocalDateTime::MinValue()) << "month 15 in day-first order";
    record.SetRainbowPathFailedTime(LocalDateTime::FromCivil(2024, 3, 9, 7, 30, 0));
    EXPECT_EQ(record.rainbowPathFailedTime, "09.03.2024 07:30:00");
    EXPECT_EQ(record.RainbowPathFailedTime(), LocalDateTime::FromCivil(2024, 3, 9, 7, 30, 0));
}
