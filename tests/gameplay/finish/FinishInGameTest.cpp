#include "app/GameInstall.h"
#include "app/autoplay/Autoplayer.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/LevelConfig.h"
#include "gameplay/camera/CameraBehaviourOnFinish.h"
#include "gameplay/effects/Firework.h"
#include "gameplay/finish/AttractionEffect.h"
#include "gameplay/finish/AttractionSpawner.h"
#include "gameplay/finish/LevelManager.h"
#include "gameplay/finish/Suitcase.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/player/PlayerController.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiPath.h"
#include "support/HeadlessGame.h"
#include "ui/service/UIService.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stopgo::gameplay {
namespace {

using types::GameStateType;

constexpr int kFramesPerSecond = 60;
constexpr float kFrame = test::HeadlessGame::kStep;

// The game's settings as shipped (general settings of the settings asset).
constexpr float kFireworksLaunchPeriod = 0.25f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Whether a world point is on the screen of the game's camera (in front of it, inside its rect).
bool OnScreen(glm::vec3 world) {
    const auto* camera = platform::Camera::Main();
    if (!camera) {
        return false;
    }
    const glm::vec3 v = camera->WorldToViewportPoint(world);
    return v.z > 0.f && v.x > 0.f && v.x < 1.f && v.y > 0.f && v.y < 1.f;
}

glm::vec3 CentreOf(const platform::GameObject& object) {
    std::vector<platform::Renderer*> renderers;
    object.GetComponentsInChildren(renderers, true);
    if (renderers.empty()) {
        return object.GetTransform().Position();
    }
    platform::Bounds bounds = renderers.front()->WorldBounds();
    for (const auto* renderer : renderers) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds.center;
}

// What a player sees of one level's finish, taken frame by frame from the finish line to Complete.
struct FinishSeen {
    struct Launch {
        int frame = -1;
        double unscaledTime = 0.0;
        glm::vec3 at{0.f};
        glm::vec3 character{0.f}; // where the character was in that frame
        glm::vec3 right{0.f};
    };

    const frame::LevelConfig* config = nullptr;
    double finishTime = 0.0; // unscaled
    int finishFrame = 0;
    bool driverOffAtFinish = false;
    glm::vec3 cameraAtFinish{0.f};
    std::vector<platform::Ref<Firework>> fireworks;
    std::vector<Launch> launches;
    bool suitcaseOpenedInAttraction = false;
    float lidHeightAtFinish = 0.f;
    bool completed = false;
    int completeFrame = 0;
};

// The whole game on the headless harness, played by the autoplayer: it starts each level by
// tapping the lobby's Play button, runs by synthetic presses and releases, and leaves the complete
// screen through its Collect button. The game goes before the engine, as in the runner.
class FinishInGame : public ::testing::Test {
protected:
    FinishInGame()
        : game([this](platform::Engine& engine) { installed = std::make_unique<app::InstalledGame>(engine); }) {
        screens = ui::UIService::ScreenShown().Add([this](types::EScreenType type) { shown.push_back(type); });
    }
    ~FinishInGame() override {
        game.GetEngine().Quit();
        installed.reset();
    }

    void Start() {
        ASSERT_TRUE(game.RunUntil([&] { return installed->IsStartupFinished(); }, 10 * kFramesPerSecond));
    }

    // One frame as the runner steps it, the autoplayer touching first unless the test holds the
    // finger itself.
    void Frame() {
        if (!holding) {
            autoplayer.BeforeStep();
        }
        game.Step();
    }

    // Plays on to the next Finish and watches it through to Complete (at most a minute each).
    std::optional<FinishSeen> PlayToTheNextCompletion() {
        for (int i = 0; i < 60 * kFramesPerSecond && GameStateMachine::CurrentState() != GameStateType::Finish; ++i) {
            Frame();
        }
        if (GameStateMachine::CurrentState() != GameStateType::Finish) {
            return std::nullopt;
        }
        FinishSeen seen;
        auto* levels = LevelManager::Instance();
        seen.config = levels->CurrentLevelConfig();
        seen.finishTime = platform::Time::UnscaledTimeSinceStart();
        seen.finishFrame = static_cast<int>(game.Frames());
        seen.driverOffAtFinish = !Brain().Enabled();
        seen.cameraAtFinish = FinishCamera().GetTransform().Position();
        seen.fireworks = levels->Fireworks();
        seen.launches.resize(seen.fireworks.size());
        seen.lidHeightAtFinish = LidHeight();

        for (int i = 0; i < 30 * kFramesPerSecond; ++i) {
            Frame();
            const auto& character = Character().GetTransform();
            for (std::size_t f = 0; f < seen.fireworks.size(); ++f) {
                auto* firework = seen.fireworks[f].Get();
                if (seen.launches[f].frame < 0 && firework && firework->IsLaunched()) {
                    seen.launches[f] = {static_cast<int>(game.Frames()), platform::Time::UnscaledTimeSinceStart(),
                                        firework->GetTransform().Position(), character.Position(),
                                        character.Right()};
                }
            }
            const auto* suitcase = levels->GetSuitcase();
            if (GameStateMachine::CurrentState() == GameStateType::Attraction && suitcase && suitcase->IsActive()) {
                seen.suitcaseOpenedInAttraction = true;
            }
            if (GameStateMachine::CurrentState() == GameStateType::Complete) {
                seen.completed = true;
                seen.completeFrame = static_cast<int>(game.Frames());
                break;
            }
        }
        return seen;
    }

    static platform::CameraBrain& Brain() {
        return *platform::SceneManager::FindObjectOfType<platform::CameraBrain>(true);
    }
    static CameraBehaviourOnFinish& FinishCamera() {
        return *platform::SceneManager::FindObjectOfType<CameraBehaviourOnFinish>(true);
    }
    static PlayerController& Character() { return *platform::SceneManager::FindObjectOfType<PlayerController>(); }
    // The height of the suitcase lid's front edge: it rises as the lid swings open.
    static float LidHeight() {
        const auto* suitcase = LevelManager::Instance()->SuitcaseTransform();
        const auto* lid = suitcase ? suitcase->Find("Case/Hinge/Lid") : nullptr;
        return lid ? lid->TransformPoint({0.f, 0.f, 0.5f}).y : 0.f;
    }

    // Everything of the finish the player sees, whatever the level.
    void ExpectTheFinishPlayedOut(const FinishSeen& seen) {
        ASSERT_NE(seen.config, nullptr);
        ASSERT_TRUE(seen.completed) << "the level never completed by itself";
        EXPECT_TRUE(seen.driverOffAtFinish) << "the finish camera did not take the camera over";

        // The fireworks went up in pairs, mirrored beside the character, one pair per launch period
        // of real time after the pause, although the finish runs in slow motion.
        const auto& parameters = seen.config->FireworkParameters;
        ASSERT_EQ(static_cast<int>(seen.launches.size()), parameters.Count);
        ASSERT_GE(seen.launches.size(), 2u);
        for (std::size_t i = 0; i < seen.launches.size(); ++i) {
            SCOPED_TRACE("firework " + std::to_string(i));
            const auto& launch = seen.launches[i];
            ASSERT_GE(launch.frame, 0) << "never launched";
            EXPECT_LT(launch.frame, seen.completeFrame);
            const double expected =
                parameters.PauseDurationBeforeLaunch + kFireworksLaunchPeriod * static_cast<double>(i / 2);
            EXPECT_NEAR(launch.unscaledTime - seen.finishTime, expected, 1.5 * kFrame);
            const float side = i % 2 == 0 ? 1.f : -1.f;
            // The character moves on a little within the frame it is read in.
            ExpectNear(launch.at, launch.character + launch.right * parameters.DistanceToCharacter * side, 1.5f);
            if (i % 2 == 1) {
                EXPECT_EQ(launch.frame, seen.launches[i - 1].frame) << "the pair went up apart";
                EXPECT_NEAR(glm::distance(launch.at, seen.launches[i - 1].at), 2.f * parameters.DistanceToCharacter,
                            1e-3f);
            }
        }
        for (const auto& firework : seen.fireworks) {
            EXPECT_TRUE(!firework || firework->IsLaunched()); // gone once burnt out
        }

        // The suitcase opened during the attraction state and its end completed the level.
        const auto* suitcase = LevelManager::Instance()->GetSuitcase();
        ASSERT_NE(suitcase, nullptr);
        EXPECT_TRUE(seen.suitcaseOpenedInAttraction);
        EXPECT_FALSE(suitcase->IsActive());
        EXPECT_GT(LidHeight(), seen.lidHeightAtFinish + 3.f) << "the lid did not open";

        // The finish camera moved to its pose and frames the suitcase and the character.
        const auto& camera = FinishCamera();
        EXPECT_FALSE(camera.IsMoving());
        ExpectNear(camera.GetTransform().Position(), camera.TargetPosition(), 1e-2f);
        EXPECT_GT(glm::distance(camera.GetTransform().Position(), seen.cameraAtFinish), 10.f);
        EXPECT_TRUE(OnScreen(suitcase->GetTransform().Position()));
        EXPECT_TRUE(OnScreen(Character().GetTransform().Position()));

        // And the level-complete screen comes up.
        EXPECT_TRUE(game.RunUntil(
            [&] {
                const auto* screen = platform::UiPath::Find("LevelCompleteScreen");
                return screen && screen->ActiveInHierarchy();
            },
            kFramesPerSecond));
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), types::EScreenType::LevelCompleteScreen);
    }

    std::unique_ptr<app::InstalledGame> installed;
    test::HeadlessGame game;
    app::Autoplayer autoplayer{100, [](const std::string&) {}};
    bool holding = false;
    std::vector<types::EScreenType> shown;
    platform::Subscription screens;
};

TEST_F(FinishInGame, LevelOnePlaysFromTheLobbysPlayToTheCompleteScreen) {
    Start();
    auto* play = platform::UiPath::Find("LobbyScreen/PlayButton");
    ASSERT_NE(play, nullptr);
    int plays = 0;
    const auto clicks = play->GetComponent<platform::Button>()->OnClick().Add([&] { ++plays; });
    ASSERT_EQ(installed->CurrentLevel(), 0);

    const auto seen = PlayToTheNextCompletion();
    ASSERT_TRUE(seen.has_value()) << "level 1 never reached its finish";
    EXPECT_EQ(plays, 1) << "the level was not started by the lobby's Play button";
    ExpectTheFinishPlayedOut(*seen);
}

// The first level of the table with an attraction, loaded straight away and run with the finger
// held on a road cleared of its obstacles (their dodging is not what is looked at here): the
// attraction stands on its round platform and the finish camera frames it.
TEST_F(FinishInGame, AnAttractionStandsOnItsPlatformInTheFinishView) {
    Start();
    auto& manager = *GameManager::Instance();
    int level = 0;
    for (; level < 12; ++level) {
        frame::Data::GameValues::SetCurrentLevel(level);
        manager.LoadNextNormalLevel();
        game.Step(2);
        const auto* config = LevelManager::Instance()->CurrentLevelConfig();
        if (config && config->AttractionParameters.Use) {
            break;
        }
    }
    ASSERT_LT(level, 12) << "none of the first twelve levels has an attraction";
    ASSERT_TRUE(game.RunUntil([] { return GameStateMachine::CurrentState() == GameStateType::Start; }, 60));
    ASSERT_TRUE(manager.Play());
    for (auto* obstacle : platform::SceneManager::FindObjectsOfType<ObstacleGeneric>()) {
        obstacle->GetGameObject().SetActive(false);
    }
    holding = true;
    game.Press(game.ScreenCenter());

    const auto seen = PlayToTheNextCompletion();
    ASSERT_TRUE(seen.has_value()) << "level " << level + 1 << " never reached its finish";
    ASSERT_TRUE(seen->config->AttractionParameters.Use);
    ExpectTheFinishPlayedOut(*seen);

    const auto* levels = LevelManager::Instance();
    const auto* attraction = levels->AttractionTransform();
    ASSERT_NE(attraction, nullptr);
    // It played its effect: it has bounced from its first scale to its last.
    const auto* effect = attraction->GetGameObject().GetComponent<AttractionEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(attraction->LocalScale().x, effect->scale4);

    // Its platform stands under it on the road's level, as wide as the attraction's platform radius.
    const platform::GameObject* stand = nullptr;
    for (const auto* child : levels->FinishObjects()->GetTransform().Children()) {
        if (child->GetGameObject().Name() == AttractionSpawner::kPlatformTemplate) {
            stand = &child->GetGameObject();
        }
    }
    ASSERT_NE(stand, nullptr);
    const glm::vec3 at = attraction->Position();
    ExpectNear(stand->GetTransform().Position(), {at.x, LevelManager::FinishPoint()->position.y, at.z}, 1e-3f);
    const auto* renderer = stand->GetComponentInChildren<platform::Renderer>();
    ASSERT_NE(renderer, nullptr);
    // Sized when it arrived, at the attraction's first scale.
    EXPECT_NEAR(renderer->WorldBounds().Size().x, effect->PlatformRadius() * effect->scale1 * 2.f, 0.05f);

    EXPECT_TRUE(OnScreen(CentreOf(attraction->GetGameObject())));
    EXPECT_TRUE(OnScreen(stand->GetTransform().Position()));
}

} // namespace
} // namespace stopgo::gameplay
