/*
 * Wires gameplay into the game: one method registers services with a scope, the other creates the
 * level-flow objects and connects them by hand. Nothing here is kept in a member, so the links
 * between objects are made while the local references are at hand, from the parts up to the
 * GameManager that joins them.
 */
#include "gameplay/composition/GameplayInstaller.h"

#include "gameplay/content/LevelTemplates.h"
#include "gameplay/finish/AttractionSpawner.h"
#include "gameplay/finish/LevelManager.h"
#include "gameplay/finish/SetColorFromConfigToObject.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/flow/LevelCountdownTimer.h"
#include "gameplay/flow/LevelPlayTimer.h"
#include "gameplay/levels/LevelSceneObjects.h"
#include "gameplay/player/PlayerFactory.h"
#include "gameplay/player/PlayerProvider.h"
#include "gameplay/player/PlayerTemplate.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"

namespace stopgo::gameplay {

void GameplayInstaller::RegisterGameSceneServices(platform::di::Scope& gameScope) {
    gameScope.Register<PlayerFactory>();
    gameScope.Register<PlayerProvider>();
    gameScope.Register<LevelPlayTimer>();
    gameScope.Register<LevelCountdownTimer>();
}

void GameplayInstaller::BuildGameSceneObjects(platform::Scene&) {
    LevelTemplates::RegisterAll();
    PlayerTemplate::Register();
    const auto level = LevelSceneObjects::Create();
    // The ground takes each level's contour colour.
    level.plane->AddComponent<SetColorFromConfigToObject>().isoline = true;
    auto& finish = platform::GameObject::Create("LevelManager");
    // The spawner comes first because the LevelManager on the same object is given its address.
    auto& spawner = finish.AddComponent<AttractionSpawner>();
    finish.AddComponent<LevelManager>().SetAttractionSpawner(&spawner);
    auto& stateMachine = platform::GameObject::Create("GameStateMachine").AddComponent<GameStateMachine>();
    auto& gameManager = platform::GameObject::Create("GameManager").AddComponent<GameManager>();
    // Comes last, since the level and the state machine must exist by now; both level pointers are
    // dereferenced unchecked, so Create has to fill them.
    gameManager.SetSceneParts(*level.baseLevel, *level.parser, stateMachine);
}

} // namespace stopgo::gameplay
