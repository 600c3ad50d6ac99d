/*
 * Checks how finished normal levels unlock bonus and challenge levels, and how the badge and the
 * announcement flags follow. The thresholds and rewards come from a fake remote configuration, the
 * level tables from fake static data, and the results are read back from the static GameValues
 * record. A test initialises a service, sets the current level and then calls the unlock method,
 * which compares that level with the thresholds.
 */
#include "features/speciallevels/BonusLevelsService.h"
#include "features/speciallevels/ChallengeLevelsService.h"
#include "features/speciallevels/SpecialLevelsRemoteRecords.h"
#include "frame/records/PlayerData.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace stopgo::features {
namespace {

using frame::Data::GameValues;

class StaticData final : public frame::IStaticDataService {
public:
    const frame::SettingsStaticData& SettingsStaticData() const override { return settings; }
    void Load() override {}
    frame::SettingsStaticData settings;
};

class Remote final : public frame::IRemoteConfigProvider {
public:
    std::string AbGroupName() const override { return "undefined:undefined"; }
    bool GetBool(std::string_view) const override { return false; }
    double GetDouble(std::string_view) const override { return 0.0; }
    // A key that is not set gives an empty string; in that case the tests expect built-in
    // thresholds, the first bonus one being 5.
    std::string GetString(std::string_view name) const override {
        const auto it = values.find(std::string(name));
        return it == values.end() ? std::string() : it->second;
    }
    std::map<std::string, std::string> values;
};

class SpecialLevelsTest : public ::testing::Test {
protected:
    // `bonus` gets its dependencies in its constructor, but `challenge` is default-constructed and
    // needs Construct before its Init. The tables hold six bonus and three challenge levels.
    SpecialLevelsTest() {
        GameValues::SetData(frame::Data::Progress::PlayerData{});
        data.settings.LevelsMainConfig.BonusLevels.resize(6);
        data.settings.LevelsMainConfig.ChallengeLevels.resize(3);
        challenge.Construct(data, remote);
    }

    // Finishes normal levels one by one up to `count`, as the finish state does.
    void FinishLevelsUpTo(int count) {
        // Calls the unlock after each single level, with true to announce. Only the bonus service
        // is driven here, and levels already passed are not played again.
        while (GameValues::CurrentLevel() < count) {
            GameValues::SetCurrentLevel(GameValues::CurrentLevel() + 1);
            bonus.UnlockBonusLevels(true);
        }
    }

    StaticData data;
    Remote remote;
    BonusLevelsService bonus{data, remote};
    ChallengeLevelsService challenge;
};

TEST_F(SpecialLevelsTest, TheFifthFinishedLevelUnlocksAndAnnouncesTheFirstBonusLevel) {
    bonus.Init();
    FinishLevelsUpTo(4);
    EXPECT_EQ(GameValues::UnlockedBonusLevelsCount(), 0);
    EXPECT_EQ(bonus.GetLevelForNextBonusLevel(), 5);
    FinishLevelsUpTo(5);
    EXPECT_EQ(GameValues::UnlockedBonusLevelsCount(), 1);
    EXPECT_TRUE(GameValues::HasNewSpecialLevels());
    EXPECT_TRUE(GameValues::ShowNewBonusLevel());
    EXPECT_TRUE(bonus.IsBonusLevelsAvailable());
    EXPECT_EQ(bonus.GetAvailableBonusLevelsCount(), 1);

    // One unlocked minus one played leaves none available.
    GameValues::SetCurrentBonusLevel(1); // played
    EXPECT_FALSE(bonus.IsBonusLevelsAvailable());
    EXPECT_EQ(bonus.GetAvailableBonusLevelsCount(), 0);
}

TEST_F(SpecialLevelsTest, TheStartUpCallUnlocksWhatARecordEarnedWithoutAnnouncingIt) {
    bonus.Init();
    challenge.Init();
    // Jumps straight to 30, so a single call has to catch up on several thresholds.
    GameValues::SetCurrentLevel(30);
    bonus.UnlockBonusLevels(false);
    challenge.UnlockChallengeLevels(false);
    EXPECT_EQ(GameValues::UnlockedBonusLevelsCount(), 3);
    EXPECT_EQ(GameValues::UnlockedChallengeLevelsCount(), 3);
    EXPECT_TRUE(GameValues::HasNewSpecialLevels());
    EXPECT_TRUE(GameValues::HasNewChallengeLevels());
    // The badge flags above are raised either way; false holds back only the flags that make the
    // prompts due.
    EXPECT_FALSE(GameValues::ShowNewBonusLevel());
    EXPECT_FALSE(GameValues::ShowNewChallengeLevel());
}

TEST_F(SpecialLevelsTest, TheRunOfThresholdsStopsAtTheFirstOneAbove) {
    // At level 4 the threshold of 3 is reached, but it stands behind 5, which is not, so nothing
    // unlocks. The list is walked in order and is not sorted first.
    remote.values["Bonus_Levels"] = R"({"Levels":[5,3]})";
    bonus.Init();
    GameValues::SetCurrentLevel(4);
    bonus.UnlockBonusLevels(true);
    EXPECT_EQ(GameValues::UnlockedBonusLevelsCount(), 0);
}

TEST_F(SpecialLevelsTest, AfterTheLastThresholdTheBadgeReturnsEveryTenLevelsWhileOneIsUnplayed) {
    bonus.Init();
    FinishLevelsUpTo(55);
    // Six levels are unlocked by 55 and five are played, which leaves one to be reminded of.
    GameValues::SetCurrentBonusLevel(5);
    // 65, 75 and 85 lie 10, 20 and 30 levels past 55; 64 and 66 show that the neighbours of a due
    // level stay quiet.
    for (const auto& [finished, badge] : {std::pair{64, false}, {65, true}, {66, false}, {75, true}, {85, true}}) {
        // Lowered in each round, so that the check sees only what this one call raised.
        GameValues::SetHasNewSpecialLevels(false);
        GameValues::SetCurrentLevel(finished);
        bonus.UnlockBonusLevels(true);
        EXPECT_EQ(GameValues::HasNewSpecialLevels(), badge) << finished;
    }
    GameValues::SetCurrentBonusLevel(6); // all played: no more reminders
    GameValues::SetHasNewSpecialLevels(false);
    // 95 is 40 past 55 and would be due, but six played of six unlocked leaves nothing to remind
    // of.
    GameValues::SetCurrentLevel(95);
    bonus.UnlockBonusLevels(true);
    EXPECT_FALSE(GameValues::HasNewSpecialLevels());
}

TEST_F(SpecialLevelsTest, MoreThresholdsThanLevelsStillRaiseTheUnlockedCount) {
    // The count follows the six thresholds and not the table of three levels, so it must not be
    // used as a bound for indexing the table.
    data.settings.LevelsMainConfig.BonusLevels.resize(3);
    bonus.Init();
    FinishLevelsUpTo(55);
    EXPECT_EQ(GameValues::UnlockedBonusLevelsCount(), 6);
    EXPECT_TRUE(bonus.IsAllBonusLevelsUnlocked());
}

TEST_F(SpecialLevelsTest, AnEmptyRemoteListNeverReadsBeforeItsStart) {
    test::LogCapture log;
    remote.values["Bonus_Levels"] = R"({"Levels":[]})";
    bonus.Init();
    // With six unlocked and no thresholds, looking up the last threshold would use index -1. The
    // count must stay as it is, and -1 is the answer for no next level.
    GameValues::SetUnlockedBonusLevelsCount(6);
    GameValues::SetCurrentLevel(20);
    bonus.UnlockBonusLevels(true);
    EXPECT_EQ(GameValues::UnlockedBonusLevelsCount(), 6);
    EXPECT_EQ(bonus.GetLevelForNextBonusLevel(), -1);
    EXPECT_TRUE(log.HasError({"no bonus thresholds"}));
}

TEST_F(SpecialLevelsTest, ARewardOutsideTheTablePaysNothing) {
    test::LogCapture log;
    // Two rewards make 0 and 1 the valid indices: 1 pays 300, while 2 and -1 pay 0. The log check
    // covers the index above the table.
    remote.values["challenge_levels_reward"] = R"({"Rewards":[200,300]})";
    challenge.Init();
    EXPECT_EQ(challenge.ChallengeLevelsRewards().RewardAt(1), 300);
    EXPECT_EQ(challenge.ChallengeLevelsRewards().RewardAt(2), 0);
    EXPECT_EQ(challenge.ChallengeLevelsRewards().RewardAt(-1), 0);
    EXPECT_TRUE(log.HasError({"challenge level index 2"}));
}

} // namespace
} // namespace stopgo::features
