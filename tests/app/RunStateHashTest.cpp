#include "app/autoplay/RunStateHash.h"

#include "app/GameInstall.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/levels/LevelObstacles.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace stopgo::app {
namespace {

constexpr std::uint64_t kSeed = 424242;

// A whole game from a fresh process state: start-up, the level started, then a fixed touch
// script of holds and lifts over the first level; the hash of the last frame. With `sparkle`, a
// looping particle burst (a cosmetic effect drawing random numbers every frame) plays throughout.
std::uint64_t PlayScriptedRun(bool sparkle, int holdFrames) {
    platform::StaticReset::ResetAll();
    platform::Random::SetSeed(kSeed);
    std::uint64_t hash = 0;
    {
        test::HeadlessGame game;
        auto installed = std::make_unique<InstalledGame>(game.GetEngine());
        EXPECT_TRUE(game.RunUntil([&] { return installed->IsStartupFinished(); }, 600));
        if (sparkle) {
            auto& sparks = platform::GameObject::Create("TestSparkles");
            auto& system = sparks.AddComponent<platform::ParticleSystem>();
            auto& settings = system.Settings();
            settings.looping = true;
            settings.rateOverTime = 200.f;
            settings.startSpeed = platform::FloatRange::Between(2.f, 9.f);
            settings.startLifetime = platform::FloatRange::Between(0.2f, 1.f);
            settings.shape.type = platform::ParticleShape::Sphere;
            settings.shape.radius = 1.f;
            system.Play();
        }
        // As the lobby's Play button starts the level.
        bool launched = false;
        EXPECT_TRUE(game.RunUntil(
            [&] {
                gameplay::GameManager* manager = gameplay::GameManager::Instance();
                launched = launched || (manager && manager->Play());
                return launched;
            },
            600));
        game.Step(30);
        // A wave row added to the level after the effect has played a while: its phase is a gameplay
        // draw, which an effect drawing from the same stream would shift.
        platform::GameObject* wave = platform::Templates::Instantiate("Levels/Obstacles/WaveBlocks");
        EXPECT_NE(wave, nullptr);
        if (wave) {
            wave->GetTransform().SetPosition({0.f, 0.f, 400.f});
            auto* obstacle = wave->GetComponent<gameplay::ObstacleGeneric>();
            gameplay::LevelObstacles::Add(*obstacle);
            obstacle->Play();
        }
        for (int burst = 0; burst < 12; ++burst) {
            game.Press(game.ScreenCenter());
            game.Step(holdFrames);
            game.Release();
            game.Step(20);
        }
        hash = RunStateHash::Compute(installed->CurrentLevel(), installed->Coins());
        installed.reset();
    }
    platform::StaticReset::ResetAll();
    return hash;
}

TEST(RunStateHash, TheSameSeedAndTouchesGiveTheSameStateWhateverEffectsPlay) {
    const std::uint64_t first = PlayScriptedRun(false, 25);
    EXPECT_EQ(PlayScriptedRun(false, 25), first) << "a replay of the same run came out differently";
    EXPECT_EQ(PlayScriptedRun(true, 25), first) << "a cosmetic effect changed the game";
    // Not a constant: other touches give another state.
    EXPECT_NE(PlayScriptedRun(false, 10), first);
}

TEST(RunStateHash, IsSixteenHexDigits) {
    EXPECT_EQ(RunStateHash::Text(0xABCull), "0000000000000abc");
    EXPECT_EQ(RunStateHash::Text(~0ull), "ffffffffffffffff");
}

} // namespace
} // namespace stopgo::app
