/*
 * Loads a game scene made of recording fakes and checks what the entry point does in its first
 * frame, after the overlay has hidden, and on a reload. Services that outlast a scene are
 * registered in a root scope, and each load builds a child scope and new scene objects. All fakes
 * share one journal, which the tests clear between phases and compare with expected lists. A load
 * takes one frame to apply, and the scene starts in the next.
 */
#include "frame/bootstrap/StartupFakes.h"

#include "frame/bootstrap/ApplicationInitializer.h"
#include "frame/bootstrap/GameEntryPoint.h"
#include "frame/composition/GameLifetimeScope.h"
#include "frame/runtime/DebugOptionsRuntimeData.h"
#include "frame/services/IAchievementsService.h"
#include "frame/services/IAdsService.h"
#include "frame/services/IAnalyticsService.h"
#include "frame/services/IBonusLevelsService.h"
#include "frame/services/IChallengeLevelsService.h"
#include "frame/services/ICharacterService.h"
#include "frame/services/IDailyMissionsService.h"
#include "frame/services/IDailyRewardsNotificationService.h"
#include "frame/services/IDailyRewardsService.h"
#include "frame/services/IRainbowWheelNotificationService.h"
#include "frame/services/IRainbowWheelService.h"
#include "frame/services/IRateUsService.h"
#include "platform/core/Time.h"
#include "platform/di/Scope.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::frame;
using namespace stopgo::frame::testing;
using platform::di::Scope;
using Entries = std::vector<std::string>;

namespace {
// The expected calls in exact order: the services first, then the scene managers, then the level
// load, and the overlay is hidden only once the level is there.
const Entries kSceneInit{"Achievements.Init",  "Character.Init",
                         "DailyRewards.Init",  "DailyRewardsNotification.Init",
                         "RainbowWheel.Init",  "RainbowWheelNotification.Init",
                         "BonusLevels.Init",   "ChallengeLevels.Init",
                         "DailyMissions.Init", "DailyMissionsNotification.Init",
                         "GameManager.Init",   "RainbowPath.Init",
                         "RateUs.Init",        "GameManager.LoadNextNormalLevel",
                         "Overlay.Hide"};

// These calls wait for the overlay to finish hiding, which is later than the Overlay.Hide call
// that ends the list above.
const Entries kAfterOverlayHidden{"RainbowPath.ShowRoot(false)", "DailyMissionsNotification.OnGameReady",
                                  "PromptFlow.TryStart"};

Entries Join(std::initializer_list<Entries> parts) {
    Entries all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Registers the fake under its own type and makes it resolvable as I. The factory may run after
// this function has returned, so it holds copies of the arguments; the journal is held by
// reference and must outlive the scope.
template <class Impl, class I, class... Args>
void RegisterFake(Scope& scope, Journal& journal, Args... args) {
    scope.Register<Impl>([&journal, args...](Scope&) { return std::make_unique<Impl>(journal, args...); })
        .template As<I>();
}

// RecordingInit<I> is a separate type for each interface, so the registrations do not collide in
// one scope.
template <class I> void RegisterRecordingInit(Scope& scope, Journal& journal, const char* name) {
    RegisterFake<RecordingInit<I>, I>(scope, journal, std::string(name));
}

// The game scene as the composition builds it, with recording fakes for every service.
class GameEntryPointTest : public ::testing::Test {
protected:
    platform::Engine engine;
    // Declared before `root`, so it outlives the fakes that write to it.
    Journal journal;
    std::unique_ptr<Scope> root = std::make_unique<Scope>("root");
    int sceneLoads = 0;

    // Only registers: the scene itself is built by BuildScene when a load is applied. What is
    // registered here is kept across reloads.
    void SetUp() override {
        RegisterFake<FakeStaticData, IStaticDataService>(*root, journal);
        RegisterFake<FakeOverlay, ILoadingOverlayService>(*root, journal);
        RegisterFake<FakeInternet, IInternetCheckingService>(*root, journal);
        RegisterFake<FakeAuth, IPlatformAuthService>(*root, journal);
        RegisterFake<FakeSave, ISaveLoadCoordinator>(*root, journal);
        RegisterRecordingInit<IAnalyticsService>(*root, journal, "Analytics");
        RegisterRecordingInit<IAdsService>(*root, journal, "Ads");
        RegisterRecordingInit<ILocalNotificationService>(*root, journal, "Notifications");
        RegisterFake<FakeConsent, IUserConsentManager>(*root, journal);
        RegisterFake<FakeAdMediation, IAdMediationConsent>(*root, journal);
        RegisterFake<FakeSdkLoaderFactory, ISDKLoaderFactory>(*root, journal);
        // Belongs to the root scope, so it remembers a finished start-up when the scene is
        // reloaded. In the game scope it would be new with each load, and the whole start-up would
        // run again.
        root->Register<ApplicationInitializer>([](Scope& s) {
            return std::make_unique<ApplicationInitializer>(
                s.Resolve<IStaticDataService>(), s.Resolve<IInternetCheckingService>(),
                s.Resolve<IAnalyticsService>(), s.Resolve<IAdsService>(), s.Resolve<IPlatformAuthService>(),
                s.Resolve<ISaveLoadCoordinator>(), s.Resolve<ILocalNotificationService>(),
                s.Resolve<IUserConsentManager>(), s.Resolve<IAdMediationConsent>(),
                s.Resolve<ISDKLoaderFactory>());
        });
        // The builder runs again for each load and `sceneLoads` counts the runs.
        platform::SceneManager::RegisterScene("Game", [this](platform::Scene& scene) { BuildScene(scene); });
    }

    void TearDown() override {
        platform::SceneManager::Clear(); // the scene goes before the root services it holds
        root.reset();
    }

    void BuildScene(platform::Scene& scene) {
        ++sceneLoads;
        // A child of the root, made anew for each load, so the game services start fresh while the
        // root services stay.
        auto game = root->CreateChild("game");
        RegisterRecordingInit<IAchievementsService>(*game, journal, "Achievements");
        RegisterRecordingInit<ICharacterService>(*game, journal, "Character");
        RegisterRecordingInit<IDailyRewardsService>(*game, journal, "DailyRewards");
        RegisterRecordingInit<IDailyRewardsNotificationService>(*game, journal, "DailyRewardsNotification");
        RegisterRecordingInit<IDailyMissionsService>(*game, journal, "DailyMissions");
        RegisterFake<FakeDailyMissionsNotification, IDailyMissionsNotificationService>(*game, journal);
        RegisterRecordingInit<IRainbowWheelService>(*game, journal, "RainbowWheel");
        RegisterRecordingInit<IRainbowWheelNotificationService>(*game, journal, "RainbowWheelNotification");
        RegisterRecordingInit<IBonusLevelsService>(*game, journal, "BonusLevels");
        RegisterRecordingInit<IChallengeLevelsService>(*game, journal, "ChallengeLevels");
        // This fake takes no journal, so it cannot go through RegisterFake.
        game->Register<FakeDebugOptions>([](Scope&) { return std::make_unique<FakeDebugOptions>(); })
            .As<IDebugOptionsGameService>();
        RegisterFake<FakePromptFlow, IPromptFlowService>(*game, journal);
        RegisterRecordingInit<IRateUsService>(*game, journal, "RateUs");
        // Set before the objects are created, since their components are injected from it. The raw
        // pointer stays valid after the move below, which hands over ownership but leaves the
        // scope at the same address.
        scene.SetInjectionScope(game.get());
        platform::GameObject::Create("GameManager").AddComponent<FakeGameManager>(journal);
        platform::GameObject::Create("RainbowPathManager").AddComponent<FakeRainbowPathManager>(journal);
        platform::GameObject::Create("GameEntryPoint").AddComponent<GameEntryPoint>();
        // Created last, because the move leaves `game` empty. From here on the component owns the
        // scope, so the game services go with the scene.
        platform::GameObject::Create("GameLifetimeScope").AddComponent<GameLifetimeScope>(std::move(game));
    }

    // The cast holds because SetUp registers FakeOverlay for this interface. It gives the tests
    // the controls that the interface lacks, such as FinishHide.
    FakeOverlay& Overlay() { return static_cast<FakeOverlay&>(root->Resolve<ILoadingOverlayService>()); }
    // Looked up at each call, since a reload replaces the scope. A reference kept from an earlier
    // scene must not be used after the next load.
    Scope& GameScope() { return platform::SceneManager::FindObjectOfType<GameLifetimeScope>()->Scope(); }

    // Loads the game scene: the load is applied at the end of this frame, the scene starts in the next.
    void LoadGameScene() {
        platform::SceneManager::LoadScene("Game");
        engine.Step(1 / 60.f);
    }
};
} // namespace

TEST_F(GameEntryPointTest, TheFirstLoadRunsTheStartUpThenInitialisesTheSceneInOrder) {
    LoadGameScene();
    EXPECT_TRUE(journal.entries.empty()) << "nothing runs before the scene's first frame";
    // The start-up fakes answer at once, so the start-up and the scene's initialisation both fit
    // into this one frame.
    engine.Step(1 / 60.f);
    EXPECT_EQ(journal.entries, Join({{"Overlay.Show"}, kApplicationStartupJournal, kSceneInit}));

    journal.entries.clear();
    // The fake overlay records the hide request but finishes only here, which lets the test
    // separate the calls before and after that moment.
    Overlay().FinishHide();
    EXPECT_EQ(journal.entries, kAfterOverlayHidden);
}

TEST_F(GameEntryPointTest, AReloadInitialisesTheSceneInItsFirstFrameWithoutTheStartUp) {
    LoadGameScene();
    engine.Step(1 / 60.f);
    // Leaves the overlay hidden, so the reload is expected to show it again.
    Overlay().FinishHide();
    // Kept only as an address to compare; the service behind it goes with the first scene, so it
    // must not be dereferenced after the reload.
    auto* firstDebugService = &GameScope().Resolve<IDebugOptionsGameService>();
    journal.entries.clear();

    LoadGameScene();
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(sceneLoads, 2);
    engine.Step(1 / 60.f);
    // The start-up entries are absent, because the initializer in the root scope has already
    // finished and calls back at once.
    EXPECT_EQ(journal.entries, Join({{"Overlay.Show"}, kSceneInit}));
    EXPECT_NE(&GameScope().Resolve<IDebugOptionsGameService>(), firstDebugService)
        << "new game-scene services";

    journal.entries.clear();
    Overlay().FinishHide();
    EXPECT_EQ(journal.entries, kAfterOverlayHidden) << "only the new scene's manager hears the signal";
}

TEST_F(GameEntryPointTest, AnOverlayStillShownIsNotShownAgain) {
    LoadGameScene();
    engine.Step(1 / 60.f);
    Overlay().FinishHide();
    Overlay().ShowOverlay(); // a late sign-in restart covers the screen before it reloads the scene
    // Cleared after the overlay was shown by hand, so an Overlay.Show entry found below could only
    // come from the entry point.
    journal.entries.clear();
    LoadGameScene();
    engine.Step(1 / 60.f);
    EXPECT_EQ(journal.entries, kSceneInit);
}

TEST_F(GameEntryPointTest, TheDebugOptionsGetTheCurrentScenesService) {
    // Only the load has been applied and the scene has not started yet, so the pointer must
    // already be set before the first frame.
    LoadGameScene();
    EXPECT_EQ(DebugOptionsRuntimeData::GameService(), &GameScope().Resolve<IDebugOptionsGameService>())
        << "handed over when the entry point is created";
    // The old scene goes away during this reload, and its clean-up must not wipe or leave behind
    // the pointer that belongs to the new one.
    LoadGameScene();
    EXPECT_EQ(DebugOptionsRuntimeData::GameService(), &GameScope().Resolve<IDebugOptionsGameService>());
    // With the scene gone its service is gone too, so the static pointer has to become null
    // instead of dangling.
    platform::SceneManager::Clear();
    EXPECT_EQ(DebugOptionsRuntimeData::GameService(), nullptr);
}
