/*
 * Wires the application together: the constructor registers the application-wide services in the
 * root scope, Install builds that scope and queues the game scene, and the scene builder makes a
 * child scope and the scene's objects anew on each load. Where a layer hook exists, it either
 * replaces the frame's default or runs first so that defaults fill the gaps it leaves. A
 * subscription to the lobby request records the frame in which the first start-up ended, and the
 * status methods report from that. Scene objects use services of both scopes, so teardown goes
 * from the scene to the root.
 */
#include "frame/composition/GameComposition.h"

#include "frame/bootstrap/ApplicationInitializer.h"
#include "frame/bootstrap/GameEntryPoint.h"
#include "frame/connectivity/CloudResyncService.h"
#include "frame/connectivity/LateAuthRestartService.h"
#include "frame/connectivity/SceneLoadService.h"
#include "frame/connectivity/TimeService.h"
#include "frame/composition/GameLifetimeScope.h"
#include "frame/hub/Hub.h"
#include "frame/notifications/LocalNotificationService.h"
#include "frame/platformservices/NullAchievementsService.h"
#include "frame/platformservices/NullAuthService.h"
#include "frame/platformservices/NullCloudSaveService.h"
#include "frame/remoteconfig/RemoteConfigProvider.h"
#include "frame/saveload/CloudSaveLoadService.h"
#include "frame/saveload/LocalSaveLoadService.h"
#include "frame/saveload/PendingSaveConflictOverlayService.h"
#include "frame/saveload/SaveLoadCoordinator.h"
#include "frame/saveload/SaveLoadRunner.h"
#include "frame/services/IGameManager.h"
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
#include "frame/standins/GameManagerStandIn.h"
#include "frame/standins/InitOnlyStandIn.h"
#include "frame/standins/RainbowPathManagerStandIn.h"
#include "frame/standins/StandInAdMediationConsent.h"
#include "frame/standins/StandInAdsService.h"
#include "frame/standins/StandInDailyMissionsNotificationService.h"
#include "frame/standins/StandInDebugOptionsGameService.h"
#include "frame/standins/StandInInternetCheckingService.h"
#include "frame/standins/StandInLoadingOverlayService.h"
#include "frame/standins/StandInPromptFlowService.h"
#include "frame/standins/StandInSDKLoaderFactory.h"
#include "frame/standins/StandInUIService.h"
#include "frame/standins/StandInUserConsentManager.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/SettingsManager.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "frame/staticdata/StaticDataService.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/notifications/LocalNotificationsSdk.h"
#include "toolkit/render/MaterialBlockLookup.h"
#include "toolkit/update/UpdateManager.h"

#include <memory>

namespace stopgo::frame {

namespace {
using platform::di::Scope;

// A single instance of Impl, resolvable only through the interface I.
template <class Impl, class I> void RegisterAs(Scope& scope) {
    // Impl must be default-constructible, as the factory passes it nothing; a class with
    // dependencies is registered by hand with a lambda that resolves them. The word template is
    // needed because the type Register returns depends on Impl, and the compiler would otherwise
    // read the angle bracket as less-than.
    scope.Register<Impl>([](Scope&) { return std::make_unique<Impl>(); }).template As<I>();
}

// The frame's stand-in for I, unless an upper layer has registered the real service.
template <class Impl, class I> void RegisterStandIn(Scope& scope) {
    if (!scope.IsRegistered<I>()) {
        RegisterAs<Impl, I>(scope);
    }
}
} // namespace

// Registers only; Install builds the scope. The hooks are stored in the initialiser list because
// RegisterRootServices reads them in the constructor body.
GameComposition::GameComposition(LayerHooks hooks)
    : _hooks(std::move(hooks)), _rootScope(std::make_unique<Scope>("root")) {
    RegisterRootServices();
}

GameComposition::~GameComposition() {
    // The scene's components hold game-scene services, which hold root services.
    auto& scene = platform::SceneManager::ActiveScene();
    // When the game scene is not the active one, for example because its load was never applied,
    // there is nothing here to take down.
    if (scene.Name() == kGameSceneName) {
        for (auto* root : scene.RootObjects()) {
            // The objects have to be gone before the root scope is disposed a few lines further
            // down, so their destruction cannot be put off to the end of a frame.
            platform::SceneManager::DestroyImmediate(root);
        }
    }
    // The watch's callback resolves services from the root scope, so it must stop before that
    // scope is disposed.
    _startupWatch.Dispose();
    _rootScope->Dispose();
}

void GameComposition::RegisterRootServices() {
    Scope& root = *_rootScope;
    RegisterAs<StaticDataService, IStaticDataService>(root);
    root.Register<TimeService>();
    // Either the hook or the default registers, not both. A hook that is set must therefore
    // provide ILoadingOverlayService itself, since the late sign-in restart and the start-up watch
    // both resolve it.
    if (_hooks.registerLoadingOverlay) {
        _hooks.registerLoadingOverlay(root);
    } else {
        RegisterAs<StandInLoadingOverlayService, ILoadingOverlayService>(root);
    }
    if (_hooks.registerConnectivity) {
        _hooks.registerConnectivity(root); // with its waiting screen
    } else {
        RegisterAs<StandInInternetCheckingService, IInternetCheckingService>(root);
    }
    root.Register<SceneLoadService>();
    root.Register<RemoteConfigProvider>(
            [](Scope& s) { return std::make_unique<RemoteConfigProvider>(s.Resolve<IStaticDataService>()); })
        .As<IRemoteConfigProvider>();
    // The hook takes over all three interfaces together. If it registered only the sign-in,
    // CloudSaveLoadService would find no IPlatformCloudSaveService to resolve, because the Null
    // services are skipped as a group.
    if (_hooks.registerPlatformServices) {
        _hooks.registerPlatformServices(root);
    } else {
        RegisterAs<NullAuthService, IPlatformAuthService>(root);
        RegisterAs<NullAchievementsService, IPlatformAchievementsService>(root);
        RegisterAs<NullCloudSaveService, IPlatformCloudSaveService>(root);
    }
    if (_hooks.registerSaveConflictOverlay) {
        _hooks.registerSaveConflictOverlay(root);
    } else {
        RegisterAs<PendingSaveConflictOverlayService, ISaveConflictOverlayService>(root);
    }
    root.Register<LocalSaveLoadService>([](Scope&) { return std::make_unique<LocalSaveLoadService>(); });
    root.Register<CloudSaveLoadService>([](Scope& s) {
        return std::make_unique<CloudSaveLoadService>(s.Resolve<IPlatformCloudSaveService>());
    });
    // One registration serves three types: the start-up asks for ISaveLoadCoordinator, while
    // LateAuthRestartService and CloudResyncService ask for the class itself. They have to share
    // one coordinator, because the resynchronisation decides from the state that the start-up's
    // synchronisation left behind.
    root.Register<SaveLoadCoordinator>([](Scope& s) {
            return std::make_unique<SaveLoadCoordinator>(s.Resolve<LocalSaveLoadService>(),
                                                         s.Resolve<CloudSaveLoadService>(),
                                                         s.Resolve<IPlatformAuthService>(),
                                                         s.Resolve<ISaveConflictOverlayService>());
        })
        .As<ISaveLoadCoordinator>()
        .As<ISaveRequestHandler>();
    // Unlike the either-or hooks, this one may provide only part: the analytics default just below
    // and the SDK loader factory default further down each fill in when it left their interface
    // unregistered.
    if (_hooks.registerSdkServices) {
        _hooks.registerSdkServices(root);
    }
    RegisterStandIn<InitOnlyStandIn<IAnalyticsService>, IAnalyticsService>(root);
    if (_hooks.registerAds) {
        _hooks.registerAds(root);
    } else {
        RegisterAs<StandInAdsService, IAdsService>(root);
    }
    root.Register<LocalNotificationService>([](Scope&) {
            return std::make_unique<LocalNotificationService>(platform::LocalNotificationsSdk::Instance());
        })
        .As<ILocalNotificationService>();
    // The consent package and the SDKs live outside the container in the game; here they are services.
    if (_hooks.registerConsent) {
        _hooks.registerConsent(root);
    } else {
        RegisterAs<StandInUserConsentManager, IUserConsentManager>(root);
    }
    RegisterAs<StandInAdMediationConsent, IAdMediationConsent>(root);
    RegisterStandIn<StandInSDKLoaderFactory, ISDKLoaderFactory>(root);
    root.Register<ApplicationInitializer>([](Scope& s) {
        return std::make_unique<ApplicationInitializer>(
            s.Resolve<IStaticDataService>(), s.Resolve<IInternetCheckingService>(),
            s.Resolve<IAnalyticsService>(), s.Resolve<IAdsService>(), s.Resolve<IPlatformAuthService>(),
            s.Resolve<ISaveLoadCoordinator>(), s.Resolve<ILocalNotificationService>(),
            s.Resolve<IUserConsentManager>(), s.Resolve<IAdMediationConsent>(),
            s.Resolve<ISDKLoaderFactory>());
    });
    root.Register<LateAuthRestartService>([](Scope& s) {
        return std::make_unique<LateAuthRestartService>(
            s.Resolve<IPlatformAuthService>(), s.Resolve<SaveLoadCoordinator>(),
            s.Resolve<SceneLoadService>(), s.Resolve<ILoadingOverlayService>());
    });
    // Its constructor starts the per-frame watch, so the service is at work from the moment it is
    // created and needs no start call.
    root.Register<CloudResyncService>([](Scope& s) {
        return std::make_unique<CloudResyncService>(
            s.Resolve<IInternetCheckingService>(), s.Resolve<IPlatformAuthService>(),
            s.Resolve<SaveLoadCoordinator>(), s.Resolve<LateAuthRestartService>());
    });
}

// Runs on a fresh child scope for each load of the game scene, so what is registered here starts
// anew with a reload, while root services carry their state across it.
void GameComposition::RegisterGameServices(Scope& game) {
    // The upper layers' services first; the frame fills what they do not provide yet.
    if (_hooks.registerGameServices) {
        _hooks.registerGameServices(game);
    }
    // UI roots and factories join with the UI layer.
    RegisterStandIn<StandInUIService, IUIService>(game);
    RegisterStandIn<InitOnlyStandIn<ICharacterService>, ICharacterService>(game);
    RegisterStandIn<InitOnlyStandIn<IAchievementsService>, IAchievementsService>(game);
    RegisterStandIn<InitOnlyStandIn<IDailyRewardsService>, IDailyRewardsService>(game);
    RegisterStandIn<InitOnlyStandIn<IDailyRewardsNotificationService>, IDailyRewardsNotificationService>(game);
    RegisterStandIn<InitOnlyStandIn<IDailyMissionsService>, IDailyMissionsService>(game);
    RegisterStandIn<StandInDailyMissionsNotificationService, IDailyMissionsNotificationService>(game);
    RegisterStandIn<InitOnlyStandIn<IRainbowWheelService>, IRainbowWheelService>(game);
    RegisterStandIn<InitOnlyStandIn<IRainbowWheelNotificationService>, IRainbowWheelNotificationService>(game);
    RegisterStandIn<InitOnlyStandIn<IBonusLevelsService>, IBonusLevelsService>(game);
    RegisterStandIn<InitOnlyStandIn<IChallengeLevelsService>, IChallengeLevelsService>(game);
    // challenge level factory, camera, player factory and provider, level timers: join with gameplay
    RegisterStandIn<StandInDebugOptionsGameService, IDebugOptionsGameService>(game);
    RegisterStandIn<StandInPromptFlowService, IPromptFlowService>(game);
    RegisterStandIn<InitOnlyStandIn<IRateUsService>, IRateUsService>(game);
}

void GameComposition::Install(platform::Engine& engine) {
    toolkit::UpdateManager::Init(engine);
    // Renderer overrides queued during the frame are applied once, after the UI and before drawing.
    toolkit::MaterialBlockLookup::Init(engine);
    // Comes after the constructor's registrations and before anything here is resolved. The watch
    // on the lobby request follows, and is in place before the load is queued, so the first
    // request cannot slip past it.
    _rootScope->Build();
    _startupWatch =
        Data::Hub::ShowRainbowPathRoot.Subscribe([this](bool show) { OnShowRainbowPathRoot(show); });
    // The destructor does not withdraw this registration, so the builder can still be called
    // afterwards. It holds only a weak reference to the token and tests it before touching this; a
    // shared one would keep the token alive and defeat the test.
    platform::SceneManager::RegisterScene(
        kGameSceneName, [this, alive = std::weak_ptr<bool>(_alive)](platform::Scene& scene) {
            if (alive.expired()) {
                platform::Log::Error(
                    "[GameComposition] the game scene was loaded after its composition was destroyed");
                return;
            }
            BuildGameScene(scene);
        });
    platform::SceneManager::LoadScene(kGameSceneName);
}

// Builds one load of the scene. The order is scope, settings, data and save objects, managers,
// entry point, and last the object that owns the scope.
void GameComposition::BuildGameScene(platform::Scene& scene) {
    auto gameScope = _rootScope->CreateChild("game");
    RegisterGameServices(*gameScope);
    // Set before the first component is added, because GameEntryPoint must be injected before its
    // creation handling runs. The scene gets a plain pointer; ownership stays with the local
    // variable until the last line.
    scene.SetInjectionScope(gameScope.get());
    // The scene's settings are the static data's; the overlays may have loaded it already.
    auto& staticData = _rootScope->Resolve<IStaticDataService>();
    // Must precede the read of the settings below, which SettingsManager is created from.
    staticData.Load();
    const SettingsStaticData& settings = staticData.SettingsStaticData();
    platform::GameObject::Create("SettingsManager")
        .AddComponent<SettingsManager>(settings.GameSettings, settings.MonetizationSettings);
    platform::GameObject::Create("GameValues").AddComponent<Data::GameValues>();
    platform::GameObject::Create("SaveLoadRunner").AddComponent<SaveLoadRunner>();
    // The managers first: the entry point takes them when it is created.
    if (_hooks.buildGameScene) {
        _hooks.buildGameScene(scene);
    }
    // Asked only after the hook has run, so an upper layer's game manager is found and no second
    // one is created beside it.
    if (!platform::SceneManager::FindObjectOfType<IGameManager>(true)) {
        platform::GameObject::Create("GameManager").AddComponent<GameManagerStandIn>();
    }
    platform::GameObject::Create("RainbowPathManager").AddComponent<RainbowPathManagerStandIn>();
    platform::GameObject::Create("GameEntryPoint").AddComponent<GameEntryPoint>();
    // Moving the pointer hands over ownership without moving the scope itself, so the address the
    // scene was given above stays valid. The component's destructor compares against that same
    // address.
    platform::GameObject::Create("GameLifetimeScope").AddComponent<GameLifetimeScope>(std::move(gameScope));
}

// Goes from the latest stage back: empty once finished, "the lobby" when the initializer is done
// but the overlay's hide has not been recorded, and otherwise whatever the initializer says it is
// waiting for.
std::string GameComposition::StartupWait() const {
    if (IsStartupFinished()) {
        return {};
    }
    if (!_rootScope) {
        return "the composition";
    }
    const auto& initializer = _rootScope->Resolve<ApplicationInitializer>();
    return initializer.IsInitialized() ? std::string("the lobby") : std::string(initializer.Waiting());
}

// Levels count from 0, so a 0 can mean the first level as well as no record yet; callers cannot
// tell the two apart from this value.
int GameComposition::CurrentLevel() const {
    return Data::GameValues::HasData() ? Data::GameValues::CurrentLevel() : 0;
}

int GameComposition::Coins() const {
    return Data::GameValues::HasData() ? Data::GameValues::Coins() : 0;
}

// Records the end of the first start-up once. Requests to show the root are ignored, and so is
// everything after the first hit, which keeps the recorded frame unchanged through later scene
// reloads.
void GameComposition::OnShowRainbowPathRoot(bool show) {
    // The first lobby request after the start-up with the overlay gone is the overlay's hide callback:
    // level loads fire it too, but only while the overlay still covers the screen.
    if (IsStartupFinished() || show) {
        return;
    }
    auto& initializer = _rootScope->Resolve<ApplicationInitializer>();
    auto& overlay = _rootScope->Resolve<ILoadingOverlayService>();
    // Both conditions are needed. With start-up done but the overlay still up, a level load's
    // request is passed over and the value stays -1; if the overlay is then hidden at a request in
    // frame 240, 240 is stored and IsStartupFinished turns true.
    if (initializer.IsInitialized() && overlay.IsOverlayHidden()) {
        _startupFinishedFrame = platform::Time::FrameCount();
    }
}

} // namespace stopgo::frame
