/*
 * Runs the composed game without a display: Install ties it to an Engine, each Step plays one
 * frame, and the tests then resolve services from the root scope or the scene's own scope. They
 * cover the number of frames the start-up takes, what survives a scene reload, how a hub event
 * switches screens, and how a changed coin count gets saved. The scene manager, the fetch state
 * and the game values are reached through static members, so the tests read their effects
 * directly. Services of the scene can be resolved only after the frames that load it.
 */
#include "frame/composition/GameComposition.h"
#include "frame/bootstrap/ApplicationInitializer.h"
#include "frame/composition/GameLifetimeScope.h"
#include "frame/hub/Hub.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/remoteconfig/RemoteConfigFetchState.h"
#include "frame/runtime/UIRuntimeData.h"
#include "frame/saveload/ISaveLoadCoordinator.h"
#include "frame/services/IAdMediationConsent.h"
#include "frame/services/IPromptFlowService.h"
#include "frame/services/IUIService.h"
#include "frame/standins/StandInAdMediationConsent.h"
#include "frame/standins/StandInPromptFlowService.h"
#include "frame/saveload/SaveLoadCoordinator.h"
#include "platform/core/Prefs.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsManager.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "frame/staticdata/StaticDataService.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stopgo;
using namespace stopgo::frame;
using types::EScreenType;

namespace {
class GameCompositionTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the composition goes first, while the engine it
    // was installed in still exists.
    platform::Engine engine;
    GameComposition composition;

    // The bound keeps a start-up that never finishes from looping forever: 600 steps of 1/60 s are
    // 10 s. It returns silently at the bound, so the caller has to check whether the start-up
    // finished.
    void RunUntilStartupFinished(int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !composition.IsStartupFinished(); ++i) {
            engine.Step(1 / 60.f);
        }
    }
    // Looked up on each call because a reload brings a new GameLifetimeScope. The game scene must
    // be loaded, since the object found is used directly.
    platform::di::Scope& GameScope() {
        return platform::SceneManager::FindObjectOfType<GameLifetimeScope>()->Scope();
    }
};
} // namespace

TEST_F(GameCompositionTest, TheHeadlessStartUpReachesTheLobbyWithinAFewFrames) {
    composition.Install(engine);
    EXPECT_FALSE(composition.IsStartupFinished());
    RunUntilStartupFinished();
    ASSERT_TRUE(composition.IsStartupFinished());
    // Frame 1 applies the scene load; 2 starts the scene and the start-up; in 3 the stand-in SDK loader
    // completes the fetch after the wait's poll; 4 sees it and initialises the scene; 5 ends the hide.
    EXPECT_EQ(composition.StartupFinishedFrame(), 5);
    // Holds because the loop stops right after the finishing frame; one more Step would move
    // FrameCount past it.
    EXPECT_EQ(composition.StartupFinishedFrame(), platform::Time::FrameCount());

    EXPECT_TRUE(composition.RootScope().Resolve<ApplicationInitializer>().IsInitialized());
    EXPECT_TRUE(RemoteConfigFetchState::IsRemoteConfigFetchCompleted());
    EXPECT_TRUE(
        static_cast<SaveLoadCoordinator&>(composition.RootScope().Resolve<ISaveLoadCoordinator>()).IsSynchronized());
    EXPECT_TRUE(Data::GameValues::HasData()) << "the synchronisation installed a fresh record";
    EXPECT_EQ(composition.CurrentLevel(), 0);
    EXPECT_EQ(composition.Coins(), 0);
    auto& adMediation =
        static_cast<StandInAdMediationConsent&>(composition.RootScope().Resolve<IAdMediationConsent>());
    EXPECT_EQ(adMediation.HasUserConsent(), false);
    EXPECT_EQ(adMediation.DoNotSell(), false);

    EXPECT_EQ(GameScope().Resolve<IUIService>().CurrentScreenType(), EScreenType::LobbyScreen);
    EXPECT_FALSE(UIRuntimeData::GameUIEnabled());
    EXPECT_EQ(
        static_cast<StandInPromptFlowService&>(GameScope().Resolve<IPromptFlowService>()).TryStartCount(), 2)
        << "once by the lobby (overlay already hidden) and once as the start-up action";
}

TEST_F(GameCompositionTest, AReloadKeepsTheRootServicesAndBuildsNewGameServices) {
    composition.Install(engine);
    RunUntilStartupFinished();
    auto* coordinator = &composition.RootScope().Resolve<ISaveLoadCoordinator>();
    // Kept only to compare addresses. The object belongs to the old scene's scope, so it must not
    // be used after the reload.
    auto* oldUi = &GameScope().Resolve<IUIService>();
    const auto finishedFrame = composition.StartupFinishedFrame();

    platform::SceneManager::LoadScene(GameComposition::kGameSceneName);
    // LoadScene only requests the load, and the frames carry it out. Four are enough here, against
    // five for the first start-up.
    for (int i = 0; i < 4; ++i) {
        engine.Step(1 / 60.f);
    }
    EXPECT_EQ(&composition.RootScope().Resolve<ISaveLoadCoordinator>(), coordinator);
    auto& ui = GameScope().Resolve<IUIService>();
    EXPECT_NE(&ui, oldUi);
    EXPECT_EQ(ui.CurrentScreenType(), EScreenType::LobbyScreen)
        << "the lobby is shown again after the overlay hid";
    EXPECT_EQ(composition.StartupFinishedFrame(), finishedFrame) << "the first start-up is what is reported";
}

TEST_F(GameCompositionTest, TheEventScreenAndTheLobbyFollowShowRainbowPathRoot) {
    composition.Install(engine);
    RunUntilStartupFinished();
    auto& ui = GameScope().Resolve<IUIService>();
    // No Step is needed before the check: the screen changes inside Fire.
    Data::Hub::ShowRainbowPathRoot.Fire(true);
    EXPECT_EQ(ui.CurrentScreenType(), EScreenType::RainbowPathScreen);
    Data::Hub::ShowRainbowPathRoot.Fire(false);
    EXPECT_EQ(ui.CurrentScreenType(), EScreenType::LobbyScreen);
}

TEST_F(GameCompositionTest, TheFrameDataServicesAreComposedAndTheSceneSavesCoinChanges) {
    EXPECT_EQ(composition.CurrentLevel(), 0) << "readable before any record exists";
    composition.Install(engine);
    RunUntilStartupFinished();
    auto& root = composition.RootScope();
    auto& staticData = root.Resolve<IStaticDataService>();
    // Checked at run time first, because the static_cast on the next line would be undefined for
    // any other class. ASSERT ends the test here if the type is wrong.
    ASSERT_NE(dynamic_cast<StaticDataService*>(&staticData), nullptr);
    EXPECT_TRUE(static_cast<StaticDataService&>(staticData).IsLoaded());
    EXPECT_FALSE(staticData.SettingsStaticData().LevelsMainConfig.NormalLevels.empty())
        << "the packaged asset";
    EXPECT_TRUE(SettingsManager::IsReady());

    auto& remote = root.Resolve<IRemoteConfigProvider>();
    EXPECT_EQ(remote.AbGroupName(), "undefined:undefined");
    // The expected number is read from the packaged settings instead of being written out, so the
    // test survives a change of the value. The key has to exist there, as the result of FindNumber
    // is dereferenced.
    EXPECT_EQ(remote.GetInt("Coins_Per_Level_Completion"),
              static_cast<int>(staticData.SettingsStaticData()
                                   .RemoteConfigValues.FindNumber("Coins_Per_Level_Completion")
                                   ->Value));

    auto& coordinator = static_cast<SaveLoadCoordinator&>(root.Resolve<ISaveLoadCoordinator>());
    // One object has to serve both interfaces. The coordinator is cast to the interface before
    // comparing because a base part can lie at a different address from the whole object.
    EXPECT_EQ(&root.Resolve<ISaveRequestHandler>(), static_cast<ISaveRequestHandler*>(&coordinator));
    // Both changes fall in one frame and only raise the request; the single Step below saves them
    // together. From the fresh record this gives 0 + 25 coins and level 0 + 1.
    Data::GameValues::AddCoins(25);
    Data::GameValues::IncrementNormalLevel();
    EXPECT_TRUE(coordinator.IsSaveRequested()) << "the scene's GameValues asks its coordinator";
    engine.Step(1 / 60.f);
    EXPECT_FALSE(coordinator.IsSaveRequested()) << "the scene's runner saved at the end of the frame";
    // Searches the stored text rather than the live record, which shows that the save reached
    // Prefs.
    EXPECT_NE(platform::Prefs::GetString("PlayerDataKey", "").find("\"Coins\":25"), std::string::npos);
    EXPECT_EQ(composition.Coins(), 25);
    EXPECT_EQ(composition.CurrentLevel(), 1);

    // After a reload the record and the coordinator are the same, and the new scene's component saves.
    platform::SceneManager::LoadScene(GameComposition::kGameSceneName);
    for (int i = 0; i < 4; ++i) {
        engine.Step(1 / 60.f);
    }
    EXPECT_NE(Data::GameValues::Instance(), nullptr);
    EXPECT_EQ(composition.Coins(), 25);
    Data::GameValues::RemoveCoins(5);
    EXPECT_TRUE(coordinator.IsSaveRequested());
    EXPECT_EQ(&root.Resolve<ISaveLoadCoordinator>(), static_cast<ISaveLoadCoordinator*>(&coordinator));
}
