/*
 * Checks how a generic obstacle reacts to game state changes and to being hidden, shown or
 * destroyed. A state machine with empty states drives it: Launch leads to Play, Start leads to
 * Stop, and Finish to neither. A counting subclass stands in for real motion, so the tests compare
 * numbers of calls.
 */
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/flow/IGameState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;
using types::GameStateType;

namespace {

// The overrides count and do nothing else, so a surplus call shows up as clearly as a missing one.
class CountingObstacle final : public ObstacleGeneric {
public:
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
    int plays = 0;
    int stops = 0;
};

struct NoState final : IGameState {
    void Enter() override {}
};

class ObstacleGenericTest : public ::testing::Test {
protected:
    // Just the states that the tests switch to are registered, each with its own empty object that
    // the machine takes over.
    void SetUp() override {
        machine = &platform::GameObject::Create("Machine").AddComponent<GameStateMachine>();
        for (auto type : {GameStateType::Start, GameStateType::Launch, GameStateType::Finish}) {
            machine->RegisterState(type, std::make_unique<NoState>());
        }
    }
    GameStateMachine* machine = nullptr;
};

// Finish comes between the other two, so a reaction to it would push one of the counts above 1.
TEST_F(ObstacleGenericTest, PlaysFromLaunchAndPausesAtStartIgnoringTheOtherStates) {
    auto& obstacle = platform::GameObject::Create("Obstacle").AddComponent<CountingObstacle>();
    machine->SetState(GameStateType::Launch);
    machine->SetState(GameStateType::Finish);
    machine->SetState(GameStateType::Start);
    EXPECT_EQ(obstacle.plays, 1);
    EXPECT_EQ(obstacle.stops, 1);
}

// Both obstacles are inactive in the scene when Launch comes, but by different routes: one was
// switched off itself, the other merely sits under a parent that was.
TEST_F(ObstacleGenericTest, AnObstacleSwitchedOffItselfIgnoresStateChanges) {
    auto& parent = platform::GameObject::Create("Parent");
    auto& off = platform::GameObject::Create("Off").AddComponent<CountingObstacle>();
    auto& underInactiveParent =
        platform::GameObject::Create("Child", &parent.GetTransform()).AddComponent<CountingObstacle>();
    off.GetGameObject().SetActive(false);
    parent.SetActive(false);
    machine->SetState(GameStateType::Launch);
    EXPECT_EQ(off.plays, 0);
    // Its own flag counts, not the hierarchy's.
    EXPECT_EQ(underInactiveParent.plays, 1);
}

TEST_F(ObstacleGenericTest, ADestroyedObstacleNoLongerListens) {
    auto* obstacle = &platform::GameObject::Create("Obstacle").AddComponent<CountingObstacle>();
    platform::SceneManager::DestroyImmediate(&obstacle->GetGameObject());
    machine->SetState(GameStateType::Launch); // would touch freed memory if still subscribed
    // The obstacle is gone and has no counter left to read, so reaching this line is the result.
    SUCCEED();
}

// Hide and Destroy each add one stop, 1 and then 2. Show in between brings the part back but
// leaves plays at 0, so a shown obstacle waits for the next Launch.
TEST_F(ObstacleGenericTest, HideAndDestroySwitchThePartsOffAndStopShowSwitchesThemOnWithoutPlaying) {
    auto& obstacle = platform::GameObject::Create("Obstacle").AddComponent<CountingObstacle>();
    auto& part = platform::GameObject::Create("Part", &obstacle.GetTransform());
    obstacle.AddPartToHide(part);
    obstacle.Hide();
    EXPECT_FALSE(part.ActiveSelf());
    EXPECT_EQ(obstacle.stops, 1);
    obstacle.Show();
    EXPECT_TRUE(part.ActiveSelf());
    obstacle.Destroy();
    EXPECT_FALSE(part.ActiveSelf());
    EXPECT_EQ(obstacle.stops, 2);
    EXPECT_EQ(obstacle.plays, 0);
}

} // namespace
