#include "app/GameInstall.h"
#include "app/autoplay/Autoplayer.h"
#include "gameplay/camera/CameraBehaviourOnFinish.h"
#include "gameplay/effects/Firework.h"
#include "gameplay/finish/LevelManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "platform/camera/CameraBrain.h"
#include "platform/scene/SceneManager.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace stopgo::gameplay {
namespace {

using types::GameStateType;

constexpr int kFramesPerSecond = 60;

// The whole game on the headless harness; the game goes before the engine, as in the runner.
class WholeGame {
public:
    WholeGame() : game([this](platform::Engine& engine) { installed = std::make_unique<app::InstalledGame>(engine); }) {}
    ~WholeGame() {
        game.GetEngine().Quit();
        installed.reset();
    }

    std::unique_ptr<app::InstalledGame> installed;
    test::HeadlessGame game;
};

TEST(FinishInGame, ALevelRunToItsEndCompletesByItselfWithFireworks) {
    WholeGame whole;
    ASSERT_TRUE(whole.game.RunUntil([&] { return whole.installed->IsStartupFinished(); }, 10 * kFramesPerSecond));

    // The autoplayer only runs the level; from the finish line on, nobody touches anything.
    app::Autoplayer player(1, [](const std::string&) {});
    ASSERT_TRUE(whole.game.RunUntil(
        [&] {
            if (GameStateMachine::CurrentState() == GameStateType::Finish) {
                return true;
            }
            player.BeforeStep();
            return false;
        },
        120 * kFramesPerSecond));

    auto* levels = LevelManager::Instance();
    ASSERT_NE(levels, nullptr);
    const std::vector<platform::Ref<Firework>> fireworks = levels->Fireworks();
    EXPECT_FALSE(fireworks.empty());
    auto* brain = platform::SceneManager::FindObjectOfType<platform::CameraBrain>(true);
    ASSERT_NE(brain, nullptr);
    EXPECT_FALSE(brain->Enabled()); // the finish camera has the camera

    bool sawAttraction = false;
    // Well inside the autoplayer's own fallback, which is not running here anyway.
    EXPECT_TRUE(whole.game.RunUntil(
        [&] {
            sawAttraction = sawAttraction || GameStateMachine::CurrentState() == GameStateType::Attraction;
            return GameStateMachine::CurrentState() == GameStateType::Complete;
        },
        7 * kFramesPerSecond));
    EXPECT_TRUE(sawAttraction);
    for (const auto& firework : fireworks) {
        EXPECT_TRUE(!firework || firework->IsLaunched()); // gone once burnt out
    }
}

} // namespace
} // namespace stopgo::gameplay
