/*
 * Runs the game manager with the real gameplay services and scene objects, while the UI, remote
 * config, static data and save requests are replaced by test doubles. Install() writes small level
 * files, fills the level table and builds the scene; a test then calls Init(), loads levels and
 * fires player or hub events. State changes, screens, progress and log lines show the outcome.
 * Progress and game state are static, so they are shared beyond one fixture.
 */
#include "gameplay/flow/GameManager.h"
#include "frame/hub/Hub.h"
#include "frame/standins/StandInUIService.h"
#include "frame/state/GameValues.h"
#include "gameplay/composition/GameplayInstaller.h"
#include "gameplay/content/LevelTemplates.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/levels/LevelDataLists.h"
#include "gameplay/levels/LevelFile.h"
#include "gameplay/levels/LevelLoader.h"
#include "gameplay/levels/LevelLoopDataStore.h"
#include "gameplay/levels/LevelPickUps.h"
#include "gameplay/pickups/PickupObject.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/road/RoadPoints.h"
#include "gameplay/support/FlowFakes.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/di/Scope.h"
#include "platform/rx/FrameStreams.h"
#include "platform/scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;
using namespace stopgo::gameplay::testing;
using frame::Data::GameValues;
using frame::Data::Hub;
using types::EScreenType;
using types::GameStateType;
using types::LevelType;

namespace {

// A game scene with the gameplay layer's services and objects, over a folder of small levels and a
// level table of `normal` and `bonus` entries (entry i plays file i + 1).
class GameManagerTest : public ::testing::Test {
protected:
    // The resource root has to point at the temporary folder before levels are read. Progress is
    // static, so it is set back to defaults here; otherwise coins and level numbers of an earlier
    // test would carry over.
    void SetUp() override {
        platform::Resources::SetRoot(_assets.Path());
        GameValues::SetData({});
        remote.numbers["Coins_Per_Level_Completion"] = 50;
    }

    // Files and table come first, then the services, then the scene objects built against the
    // scope. Remote values are set by tests before this call, and further table entries can still
    // be added between it and Init().
    void Install(int normal = 8, int bonus = 2) {
        for (int i = 1; i <= normal; ++i) {
            WriteLevel(LevelType::Normal, i);
        }
        for (int i = 1; i <= bonus; ++i) {
            WriteLevel(LevelType::Bonus, i);
        }
        for (int i = 1; i <= normal; ++i) {
            frame::LevelConfig entry;
            entry.Id = i;
            staticData.settings.LevelsMainConfig.NormalLevels.push_back(entry);
        }
        for (int i = 1; i <= bonus; ++i) {
            frame::LevelConfig entry;
            entry.Id = i;
            entry.Type = LevelType::Bonus;
            staticData.settings.LevelsMainConfig.BonusLevels.push_back(entry);
        }
        LevelDataLists::Resolve(LevelTemplates::DataLists());

        scope.RegisterInstance<frame::IUIService>(ui);
        scope.RegisterInstance<frame::IRemoteConfigProvider>(remote);
        scope.RegisterInstance<frame::IStaticDataService>(staticData);
        scope.RegisterInstance<frame::ISaveRequestHandler>(saves);
        GameplayInstaller::RegisterGameSceneServices(scope);
        platform::SceneManager::BeginBatch(&scope);
        GameplayInstaller::BuildGameSceneObjects(platform::SceneManager::ActiveScene());
        platform::SceneManager::EndBatch();
        // Looked up only after the batch has ended, when the scene objects are in place.
        manager = platform::SceneManager::FindObjectOfType<GameManager>();
        ASSERT_NE(manager, nullptr);
    }

    // The scene goes before the scope, because its objects were built with services from that
    // scope.
    void TearDown() override {
        platform::SceneManager::Clear();
        scope.Dispose();
    }

    // Writes one playable level: eight road points 25 apart, from z 0 to z 175, and one active
    // pick-up at z 60. Tests rely on these counts, so changing them here breaks the restart and
    // log checks.
    void WriteLevel(LevelType type, int number) {
        types::LevelData level;
        level.levelId = number;
        level.levelType = type;
        char name[32];
        // Pads the number to three digits, so normal level 1 becomes lvl_001 and bonus level 1
        // becomes bonus_lvl_001. The tests compare against these names.
        std::snprintf(name, sizeof name, "%s%03d", type == LevelType::Bonus ? "bonus_lvl_" : "lvl_", number);
        level.levelName = name;
        for (int p = 0; p < 8; ++p) {
            types::SplineSegmentData point;
            point.autoHandles = true;
            // Gives every level its own x, so no two roads coincide: normal level 2 lies at x 6,
            // bonus level 2 at x -6.
            point.position = {static_cast<float>(number) * (type == LevelType::Bonus ? -3.f : 3.f), 0.f,
                              25.f * p};
            level.roadPoints.push_back(point);
        }
        types::PickUpObjectData coin;
        coin.id = 0;
        coin.isActive = true;
        coin.position = {0.f, 0.f, 60.f};
        level.pickUpObjects.push_back(coin);
        LevelFile::SaveLevelData(level, _assets.Path());
    }

    // Frames of the update phase, for the timers.
    static void Frames(int count, float step = 0.1f) {
        // The clock moves before the streams tick, so a timer reads the new frame's time. Only
        // these two advance; the scene itself is not stepped.
        for (int i = 0; i < count; ++i) {
            platform::Time::BeginFrame(step);
            platform::FrameStreams::Tick();
        }
    }

    test::TemporaryFolder _assets;
    // Members are destroyed in reverse order, so the scope outlives the services declared below
    // it. TearDown() therefore disposes it while they still exist.
    platform::di::Scope scope{"game"};
    frame::StandInUIService ui;
    FakeRemoteConfig remote;
    FakeStaticData staticData;
    CountingSaveRequests saves;
    // Found in the scene, not owned by the fixture; it must not be used once the scene is cleared.
    GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, ALevelRunsFromThePlayButtonToTheNextLevel) {
    Install();
    manager->Init();
    std::vector<std::string> started;
    auto s = Hub::LevelStartedAnalytic.Subscribe(
        [&](const types::LevelData& l) { started.push_back(l.levelName); });

    manager->LoadNextNormalLevel();
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Start);
    EXPECT_EQ(manager->LevelData().levelName, "lvl_001");
    EXPECT_EQ(manager->CurrentLevelIndex(), 0);

    EXPECT_TRUE(manager->Play());
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Launch);
    EXPECT_EQ(ui.CurrentScreenType(), EScreenType::InGameScreen);
    EXPECT_EQ(started, (std::vector<std::string>{"lvl_001"}));
    EXPECT_FALSE(manager->Play()); // only from the start

    PlayerController::FinishReached.Fire();
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Finish);
    // The reward and the step to the next level come with the finish, before the complete screen
    // shows. The 50 coins are the remote value from SetUp().
    EXPECT_EQ(GameValues::Coins(), 50);
    EXPECT_EQ(GameValues::CurrentLevel(), 1);
    // This level's finish has no suitcase, so the attraction state completes at once.
    PlayerController::AttractionReached.Fire();
    EXPECT_EQ(ui.CurrentScreenType(), EScreenType::LevelCompleteScreen);
    EXPECT_EQ(LevelLoopDataStore::GetLoops("lvl_001"), 2);

    // Progress is a zero-based index that now stands at 1, so this loads the second entry.
    manager->LoadNextNormalLevel();
    EXPECT_EQ(manager->LevelData().levelName, "lvl_002");
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Start);
}

TEST_F(GameManagerTest, ARestartResetsTheSameLevelInPlace) {
    Install();
    manager->Init();
    manager->LoadNextNormalLevel();
    manager->Play();
    ASSERT_EQ(LevelPickUps::All().size(), 1u);
    auto* coin = LevelPickUps::All()[0].Get();
    // Puts the coin in the state the restart has to undo: inactive and marked as hidden.
    coin->GetGameObject().SetActive(false);
    LevelPickUps::MarkHiddenObjects(*coin);
    // Subscribed after Play(), so the list holds only what the restart causes: exactly one Fail,
    // then Start.
    std::vector<GameStateType> states;
    auto s = GameStateMachine::StateChanged.Subscribe([&](GameStateType t) { states.push_back(t); });

    Hub::Restart.Fire({});

    EXPECT_EQ(states, (std::vector<GameStateType>{GameStateType::Fail, GameStateType::Start}));
    EXPECT_EQ(manager->LevelData().levelName, "lvl_001");
    EXPECT_EQ(manager->CurrentLevelIndex(), 0);
    // The pointer from before the restart is used again, which holds only because the level is
    // reset and its objects are not rebuilt.
    EXPECT_TRUE(coin->GetGameObject().ActiveSelf());
}

TEST_F(GameManagerTest, ABonusLevelLaunchesWithoutThePlayButton) {
    Install();
    manager->Init();
    manager->LoadNextBonusLevel();
    // No Play() call was made: the load alone takes a bonus level past Start.
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Launch);
    EXPECT_EQ(manager->LevelData().levelName, "bonus_lvl_001");
    EXPECT_FALSE(manager->HasLevelCountdownTimer());
}

TEST_F(GameManagerTest, TheCountdownRunsOutIntoPreFailAndAReviveStartsItInFull) {
    remote.bools["timer_enabled"] = true;
    // Two entries for the same level on purpose, with 2 s ahead of 9 s, to show which one wins.
    remote.strings["levels_timer"] = R"({"LevelTimers":[{"Level":1,"Duration":2},{"Level":1,"Duration":9}]})";
    Install();
    manager->Init();
    manager->LoadNextNormalLevel();
    EXPECT_FLOAT_EQ(manager->GetLevelCountdownTimerDuration(), 2.f); // the first entry of a level counts
    manager->Play();
    // 21 frames of 0.1 s make 2.1 s, one frame past the 2 s limit.
    Frames(21);
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::PreFail);
    EXPECT_TRUE(manager->IsCountdownTimerExpired());
    EXPECT_EQ(ui.CurrentScreenType(), EScreenType::LevelFailedScreen);

    Hub::Revive.Fire();
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Revive);
    EXPECT_FALSE(manager->IsCountdownTimerExpired());
    // 1.5 s is less than the full 2 s, so the state must hold. A timer that went on from where it
    // stopped would already have run out.
    Frames(15);
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Revive);

    // Level 2 has no entry of its own.
    GameValues::SetCurrentLevel(1);
    manager->LoadNextNormalLevel();
    EXPECT_FLOAT_EQ(manager->GetLevelCountdownTimerDuration(), 120.f);
}

TEST_F(GameManagerTest, ReplaysPastTheEndOfTheTableDrawFromTheSixthToTheSecondToLast) {
    Install(8);
    manager->Init();
    std::vector<std::pair<int, int>> ranges;
    // One value for each of the three loads below, used up from the front; a further draw would
    // find the list empty.
    std::vector<int> draws{6, 5, 6};
    manager->SetRandomSource([&](int from, int to) {
        ranges.emplace_back(from, to);
        const int value = draws.front();
        draws.erase(draws.begin());
        return value;
    });
    // Eight entries have indices 0 to 7, so index 8 is the first one past the table. The draw then
    // runs from 5 up to but not including 7: the sixth or seventh entry, never the last.
    GameValues::SetCurrentLevel(8);
    manager->LoadNextNormalLevel();
    EXPECT_EQ(manager->CurrentLevelIndex(), 6);
    EXPECT_EQ(manager->LevelData().levelName, "lvl_007");
    manager->LoadNextNormalLevel(); // drawn anew at every load
    EXPECT_EQ(manager->CurrentLevelIndex(), 5);
    // Far past the end the range is still 5 to 7, since it depends on the table's size and not on
    // the progress.
    GameValues::SetCurrentLevel(30);
    manager->LoadNextNormalLevel();
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{5, 7}, {5, 7}, {5, 7}}));
    // Levels are numbered from 1 here: with eight entries, level 8 is still in the table and level
    // 9 is the first to be drawn.
    EXPECT_TRUE(manager->IsLevelRandom(9));
    EXPECT_FALSE(manager->IsLevelRandom(8));
}

TEST_F(GameManagerTest, AShortTableReplaysFromTheFirstEntryWithAnErrorLine) {
    // Three entries cannot offer a sixth, so the range starts at 0 and again leaves out the last
    // entry, giving 0 to 2.
    Install(3, 1);
    manager->Init();
    stopgo::test::LogCapture log;
    std::vector<std::pair<int, int>> ranges;
    manager->SetRandomSource([&](int from, int to) {
        ranges.emplace_back(from, to);
        return 99; // a source that breaks its range must not index past the table
    });
    GameValues::SetCurrentLevel(5);
    manager->LoadNextNormalLevel();
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(manager->CurrentLevelIndex(), 0);
    EXPECT_TRUE(log.HasError({"normal level table has 3 entries", "replaying from the first"}));

    // Also past the end of its table, but the count of ranges stays at one, so the random source
    // is not asked again.
    GameValues::SetCurrentBonusLevel(4);
    manager->LoadNextBonusLevel(); // a single entry: nothing to draw
    EXPECT_EQ(manager->CurrentLevelIndex(), 0);
    EXPECT_EQ(ranges.size(), 1u);
}

// Play must always start something: a level that cannot be built is passed over for the next entry
// of the table that can, and the player's progress stays as it was.
TEST_F(GameManagerTest, AMissingOrUnreadableLevelIsPassedOverForTheNextThatBuilds) {
    Install(2, 0);
    // Replaces the valid file with JSON that breaks off in the middle. The unnamed stream closes
    // at the end of the statement, so the text is on disk before the load reads it.
    std::ofstream(_assets.Path() / "Levels/Normal/lvl_002.json", std::ios::trunc) << "{\"levelId\": 2,";
    frame::LevelConfig missing;
    missing.Id = 99;
    // The table is now a good entry at index 0, a broken file at index 1 and an id without a file
    // at index 2.
    staticData.settings.LevelsMainConfig.NormalLevels.push_back(missing);
    manager->Init();
    // A good load comes first and the subscriptions after it, so both lists record only the second
    // load.
    manager->LoadNextNormalLevel();
    ASSERT_EQ(GameStateMachine::CurrentState(), GameStateType::Start);
    std::vector<int> built;
    auto s = Hub::LevelLoaded.Subscribe([&](int index, const types::LevelData&) { built.push_back(index); });
    std::vector<int> skipped;
    auto skips = LevelLoader::LevelSkipped().Add(
        [&](const frame::LevelConfig& broken, const frame::LevelConfig&) { skipped.push_back(broken.Id); });
    stopgo::test::LogCapture log;

    GameValues::SetCurrentLevel(1);
    // A copy taken after the progress was set to 1. Although the load ends up on index 0, the
    // record must still match, so skipping levels does not move the player back.
    const auto record = GameValues::Data();
    manager->LoadNextNormalLevel();
    EXPECT_TRUE(log.HasError({"Levels/Normal/lvl_002", "not valid JSON"}));
    EXPECT_TRUE(log.HasError({"Level 99 is out of range!"}));
    EXPECT_EQ(built, std::vector<int>{0}); // past both broken entries, round to the first
    EXPECT_EQ(skipped, (std::vector<int>{2, 99}));
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Start);
    auto* road = platform::SceneManager::FindObjectOfType<RoadPoints>();
    // A road with points shows that the fallback level was really built, not just announced.
    EXPECT_GT(road->PointCount(), 0u);
    EXPECT_EQ(GameValues::Data(), record);
}

TEST_F(GameManagerTest, AVerboseLogNamesTheLevelAndWhatWasBuilt) {
    Install();
    stopgo::test::LogCapture log;
    platform::Log::SetForceEnabled(true);
    manager->Init(); // switches the log off; --verbose keeps it
    manager->LoadNextNormalLevel();
    // The flag is static, so it is switched back before the checks; left on, it would make later
    // tests log as well.
    platform::Log::SetForceEnabled(false);
    // The counts come from WriteLevel(): eight points, one coin and no obstacles.
    EXPECT_TRUE(log.HasInfo({"lvl_001", "8 road points", "0 obstacles", "1 pick-ups"}));
}

TEST_F(GameManagerTest, WithoutAVerboseLogTheLoadIsSilentAfterInit) {
    Install();
    stopgo::test::LogCapture log;
    manager->Init();
    manager->LoadNextNormalLevel();
    // Only info lines go quiet after Init(); errors still come through, as the test with the
    // broken levels shows.
    EXPECT_FALSE(log.HasInfo({"lvl_001"}));
}

} // namespace
