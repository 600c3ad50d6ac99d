/*
 * Starts the game on a real engine with the gameplay installer's two functions hooked into the
 * frame's composition, then presses on into play. The hooks go in through the composition's
 * constructor, so they are set before Install. Managers and services are looked up in the scene
 * only once the start-up reports itself finished.
 */
#include "gameplay/composition/GameplayInstaller.h"

#include "frame/composition/GameComposition.h"
#include "frame/composition/GameLifetimeScope.h"
#include "frame/services/IUIService.h"
#include "frame/standins/GameManagerStandIn.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/road/RoadPoints.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::gameplay;
using types::GameStateType;

namespace {

frame::GameComposition::LayerHooks GameplayHooks() {
    frame::GameComposition::LayerHooks hooks;
    hooks.registerGameServices = &GameplayInstaller::RegisterGameSceneServices;
    hooks.buildGameScene = &GameplayInstaller::BuildGameSceneObjects;
    return hooks;
}

// The whole start-up with the gameplay layer in place of the frame's stand-in, over the shipped assets.
TEST(GameplayInstaller, TheStartUpLoadsTheFirstShippedLevelAndThePlayButtonLaunchesIt) {
    // Declared before the composition, so it is destroyed after it.
    platform::Engine engine;
    frame::GameComposition composition(GameplayHooks());
    composition.Install(engine);
    // Start-up spans several frames. The cap of 600 steps, ten simulated seconds, turns a start-up
    // that hangs into a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && !composition.IsStartupFinished(); ++i) {
        engine.Step(1 / 60.f);
    }
    ASSERT_TRUE(composition.IsStartupFinished());

    EXPECT_EQ(platform::SceneManager::FindObjectOfType<frame::GameManagerStandIn>(true), nullptr);
    auto* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->LevelData().levelName, "lvl_001");
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Start);
    EXPECT_GE(platform::SceneManager::FindObjectOfType<RoadPoints>()->PointCount(), 8u);

    EXPECT_TRUE(manager->Play());
    // One frame is all that Play gets to reach Launch.
    engine.Step(1 / 60.f);
    EXPECT_EQ(GameStateMachine::CurrentState(), GameStateType::Launch);
    auto& scope = platform::SceneManager::FindObjectOfType<frame::GameLifetimeScope>()->Scope();
    EXPECT_EQ(scope.Resolve<frame::IUIService>().CurrentScreenType(), types::EScreenType::InGameScreen);
}

} // namespace
