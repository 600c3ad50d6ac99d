/*
 * Calls Enter directly on the states of the level flow, without a state machine, and checks what
 * each leaves behind in game values, coins, timers, time scale, gravity, screens and hub events.
 * The level, static data, remote config and saves are fakes owned by the fixture, while
 * GameValues, LevelScore, Time and Physics are static. Because the states share that static data
 * and the two timers, some tests enter one state after another to see what the second does to the
 * first one's result.
 */
#include "frame/hub/Hub.h"
#include "frame/standins/StandInUIService.h"
#include "frame/state/GameValues.h"
#include "gameplay/finish/LevelManager.h"
#include "gameplay/flow/ILevelAchievements.h"
#include "gameplay/flow/LevelCountdownTimer.h"
#include "gameplay/flow/LevelPlayTimer.h"
#include "gameplay/flow/LevelScore.h"
#include "gameplay/flow/states/CompleteGameState.h"
#include "gameplay/flow/states/FailGameState.h"
#include "gameplay/flow/states/FinishGameState.h"
#include "gameplay/flow/states/LaunchGameState.h"
#include "gameplay/flow/states/ReviveGameState.h"
#include "gameplay/flow/states/StartGameState.h"
#include "gameplay/player/PlayerProvider.h"
#include "gameplay/support/FlowFakes.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;
using namespace stopgo::gameplay::testing;
using frame::Data::GameValues;
using types::Difficulty;
using types::EScreenType;
using types::LevelType;

namespace {

// Turns each call into text in one list, so a single comparison checks which calls came, in what
// order and with which arguments. The quotes around the skin id keep an empty id visible.
struct RecordingAchievements final : ILevelAchievements {
    std::vector<std::string> calls;
    void RecordCoinsCollected(int coins) override { calls.push_back("coins " + std::to_string(coins)); }
    void RecordNormalLevelCompleted() override { calls.push_back("normal"); }
    void RecordBonusLevelCompleted() override { calls.push_back("bonus"); }
    void RecordCompletedLevelWithSkin(std::string_view id) override {
        calls.push_back("skin '" + std::string(id) + "'");
    }
};

class GameStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameValues::SetData({});
        // Base reward of a normal-difficulty level. The harder difficulties in the reward test pay
        // amounts that do not come from this entry.
        remote.numbers["Coins_Per_Level_Completion"] = 50;
    }

    // Builds a new state on the fixture's own fakes and timers, so a test can read the effects of
    // Enter from the fixture after the temporary state is gone. The fakes can be changed right up
    // to the call.
    FinishGameState Finish() {
        FinishGameState::Services services{level, staticData, remote, playTimer, countdown, saves};
        services.achievements = &achievements;
        return FinishGameState(services);
    }

    FakeRunningLevel level;
    FakeStaticData staticData;
    FakeRemoteConfig remote;
    CountingSaveRequests saves;
    RecordingAchievements achievements;
    LevelPlayTimer playTimer;
    LevelCountdownTimer countdown;
    frame::StandInUIService ui;
    PlayerProvider players;
};

// The amount paid is base plus collected: 50 + 7 = 57 for normal, 100 + 7 = 107 for hard and 120 +
// 7 = 127 for very hard. A bonus level pays the collected coins alone, whatever its difficulty
// says.
TEST_F(GameStatesTest, FinishPaysTheBaseRewardOfTheDifficultyPlusTheCollectedCoins) {
    struct Case {
        LevelType type;
        int difficulty;
        int collected;
        int paid;
    };
    const Case cases[] = {
        {LevelType::Normal, static_cast<int>(Difficulty::normal), 7, 57}, // the remote value, 50
        {LevelType::Normal, static_cast<int>(Difficulty::hard), 7, 107},
        {LevelType::Normal, static_cast<int>(Difficulty::veryHard), 7, 127},
        {LevelType::Normal, 9, 7, 7}, // an unknown difficulty has no base reward
        {LevelType::Bonus, static_cast<int>(Difficulty::hard), 7, 7},
        {LevelType::Bonus, static_cast<int>(Difficulty::normal), 0, 0},
    };
    for (const auto& c : cases) {
        // Coins add up over finishes, so without this reset the second case would read 57 + 107 =
        // 164.
        GameValues::SetData({});
        level.type = c.type;
        // The cast lets the table hold 9, a value that matches no named difficulty.
        level.config.difficulty = static_cast<Difficulty>(c.difficulty);
        LevelScore::SetCoins(c.collected);
        Finish().Enter();
        EXPECT_EQ(GameValues::Coins(), c.paid) << static_cast<int>(c.type) << "/" << c.difficulty;
    }
}

TEST_F(GameStatesTest, FinishMovesTheProgressOnReportsTheRunAndRequestsASave) {
    level.config.difficulty = Difficulty::hard;
    LevelScore::SetCoins(3);
    // Set before Enter because the finish data must carry the number of revives used in the run.
    GameValues::SetReviveCount(1);
    std::vector<types::LevelFinishData> finished;
    int normalFinished = 0;
    int fireworks = 0;
    auto a = frame::Data::Hub::LevelFinish.Subscribe(
        [&](const types::LevelFinishData& d) { finished.push_back(d); });
    auto b = frame::Data::Hub::NormalLevelFinish.Subscribe([&] { ++normalFinished; });
    auto c = LevelManager::LaunchFireworkEffect.Subscribe([&] { ++fireworks; });

    Finish().Enter();

    EXPECT_EQ(GameValues::CurrentLevel(), 1);
    EXPECT_EQ(GameValues::SessionCount(), 1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].ReviveCount, 1);
    EXPECT_EQ(normalFinished, 1);
    EXPECT_EQ(fireworks, 1);
    EXPECT_EQ(saves.requests, 1);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.5f);
    // Finish leaves gravity at -9.81, while StartGameState sets -100 for the run.
    EXPECT_EQ(platform::Physics::Gravity(), glm::vec3(0.f, -9.81f, 0.f));
    // The achievement gets the whole payment, 100 for hard plus the 3 collected, and not just the
    // collected coins.
    EXPECT_EQ(achievements.calls, (std::vector<std::string>{"coins 103", "normal", "skin ''"}));
}

// The 12 coins are reported with no base reward added, the normal level counter stays at 0, and no
// skin is recorded, unlike after a normal level.
TEST_F(GameStatesTest, ABonusFinishCountsTheBonusLevelOnly) {
    level.type = LevelType::Bonus;
    LevelScore::SetCoins(12);
    Finish().Enter();
    EXPECT_EQ(GameValues::CurrentBonusLevel(), 1);
    EXPECT_EQ(GameValues::CurrentLevel(), 0);
    EXPECT_EQ(achievements.calls, (std::vector<std::string>{"coins 12", "bonus"}));
}

TEST_F(GameStatesTest, LaunchAndFailStartTheLevelFromNoCoins) {
    LevelScore::SetCoins(9);
    GameValues::SetReviveCount(2);
    LaunchGameState(level, ui, players, playTimer, countdown).Enter();
    EXPECT_EQ(LevelScore::Coins(), 0);
    EXPECT_EQ(GameValues::ReviveCount(), 0);
    EXPECT_EQ(GameValues::LevelCount(), 1);
    EXPECT_EQ(ui.CurrentScreenType(), EScreenType::InGameScreen);
    EXPECT_TRUE(playTimer.IsCounting());
    EXPECT_FALSE(countdown.IsCounting());

    // Launch has already zeroed the coins, so they are set again to make the zero below the work
    // of Fail. The play timer is likewise still counting from Launch until Fail stops it.
    LevelScore::SetCoins(4);
    // The last argument may be null: Enter has to get through without it.
    FailGameState(playTimer, level, nullptr).Enter();
    EXPECT_EQ(LevelScore::Coins(), 0);
    EXPECT_FALSE(playTimer.IsCounting());
}

TEST_F(GameStatesTest, LaunchAndReviveStartTheCountdownInFull) {
    level.hasCountdown = true;
    level.countdown = 45.f;
    LaunchGameState(level, ui, players, playTimer, countdown).Enter();
    EXPECT_FLOAT_EQ(countdown.TimeLeft(), 45.f);
    // Leaves a stopped countdown with 3 seconds on it. Revive must put back the level's full 45
    // rather than carry on from 3.
    countdown.Start(3.f); // most of it has gone
    countdown.Stop();
    ReviveGameState(level, ui, playTimer, countdown).Enter();
    EXPECT_FLOAT_EQ(countdown.TimeLeft(), 45.f);
    EXPECT_TRUE(countdown.IsCounting());
}

// The time scale is static, so the slow motion set by Finish lasts after that state object is
// gone, and it is the entry of Complete that returns it to 1. Complete also raises LevelComplete
// once and shows its screen.
TEST_F(GameStatesTest, FinishKeepsTheSlowMotionUntilComplete) {
    Finish().Enter();
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.5f);
    int completed = 0;
    auto s = frame::Data::Hub::LevelComplete.Subscribe([&] { ++completed; });
    CompleteGameState(ui).Enter();
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ui.CurrentScreenType(), EScreenType::LevelCompleteScreen);
}

TEST_F(GameStatesTest, StartRestoresTheRunsTimeAndGravityAndAnnouncesTheLevel) {
    // Starts from the slow motion a finish leaves behind, so that the 1 read below can only come
    // from Start.
    platform::Time::SetTimeScale(0.5f);
    int started = 0;
    auto s = frame::Data::Hub::LevelStarted.Subscribe([&] { ++started; });
    StartGameState(players).Enter();
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.f);
    EXPECT_EQ(platform::Physics::Gravity(), glm::vec3(0.f, -100.f, 0.f));
    EXPECT_EQ(started, 1);
}

} // namespace
