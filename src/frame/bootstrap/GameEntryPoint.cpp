/*
 * Takes a game scene from injection to a loaded level. The scope calls Construct, Awake fetches
 * the two scene singletons, and Start shows the overlay and waits for the application's start-up
 * if that has not finished. InitScene then initialises the services, loads the level and hides the
 * overlay, after which OnOverlayHidden starts the notifications and prompts. Injection has to come
 * before Awake, which publishes the injected debug options service.
 */
#include "frame/bootstrap/GameEntryPoint.h"

#include "frame/bootstrap/ApplicationInitializer.h"
#include "frame/hub/Hub.h"
#include "frame/runtime/DebugOptionsRuntimeData.h"
#include "frame/services/IAchievementsService.h"
#include "frame/services/IBonusLevelsService.h"
#include "frame/services/IChallengeLevelsService.h"
#include "frame/services/ICharacterService.h"
#include "frame/services/IDailyMissionsNotificationService.h"
#include "frame/services/IDailyMissionsService.h"
#include "frame/services/IDailyRewardsNotificationService.h"
#include "frame/services/IDailyRewardsService.h"
#include "frame/services/IDebugOptionsGameService.h"
#include "frame/services/IGameManager.h"
#include "frame/services/ILoadingOverlayService.h"
#include "frame/services/IPromptFlowService.h"
#include "frame/services/IRainbowPathManager.h"
#include "frame/services/IRainbowWheelNotificationService.h"
#include "frame/services/IRainbowWheelService.h"
#include "frame/services/IRateUsService.h"
#include "frame/staticdata/IStaticDataService.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/scene/Object.h"
#include "toolkit/singletons/Singleton.h"

namespace stopgo::frame {

void GameEntryPoint::Construct(IStaticDataService& staticDataService,
                               ApplicationInitializer& applicationInitializer,
                               ILoadingOverlayService& loadingOverlayService,
                               IAchievementsService& achievementsService, ICharacterService& characterService,
                               IDailyRewardsService& dailyRewardsService,
                               IDailyMissionsService& dailyMissionsService,
                               IDailyMissionsNotificationService& dailyMissionsNotificationService,
                               IDailyRewardsNotificationService& dailyRewardsNotificationService,
                               IRainbowWheelService& rainbowWheelService,
                               IRainbowWheelNotificationService& rainbowWheelNotificationService,
                               IBonusLevelsService& bonusLevelsService,
                               IChallengeLevelsService& challengeLevelsService,
                               IDebugOptionsGameService& debugOptionsGameService,
                               IRateUsService& rateUsService, IPromptFlowService& promptFlowService) {
    // Only addresses are kept, so the services have to stay alive for as long as this object uses
    // them.
    _staticDataService = &staticDataService;
    _applicationInitializer = &applicationInitializer;
    _loadingOverlayService = &loadingOverlayService;
    _achievementsService = &achievementsService;
    _characterService = &characterService;
    _dailyRewardsService = &dailyRewardsService;
    _dailyMissionsService = &dailyMissionsService;
    _dailyMissionsNotificationService = &dailyMissionsNotificationService;
    _dailyRewardsNotificationService = &dailyRewardsNotificationService;
    _rainbowWheelService = &rainbowWheelService;
    _rainbowWheelNotificationService = &rainbowWheelNotificationService;
    _bonusLevelsService = &bonusLevelsService;
    _challengeLevelsService = &challengeLevelsService;
    _debugOptionsGameService = &debugOptionsGameService;
    _rateUsService = &rateUsService;
    _promptFlowService = &promptFlowService;
}

void GameEntryPoint::InjectDependencies(platform::di::Scope& scope) {
    // The scope supplies the arguments of Construct, so every parameter type there has to be
    // resolvable from it.
    scope.Inject(this, &GameEntryPoint::Construct);
}

bool GameEntryPoint::IsConstructed() const {
    // One pointer stands for all of them, because Construct sets them together.
    if (_applicationInitializer == nullptr) {
        platform::Log::Error("[GameEntryPoint] " + Name() + " was not injected; the scene does not start");
        return false;
    }
    return true;
}

void GameEntryPoint::Awake() {
    using toolkit::UtilityPlugin::Singleton;
    // Either lookup may yield nothing; InitScene tests both results before using them.
    _gameManager = Singleton<IGameManager>::Instance();
    _rainbowPathManager = Singleton<IRainbowPathManager>::Instance();
    DebugOptionsRuntimeData::SetGameService(_debugOptionsGameService);
}

// Clears the shared pointer only while it still holds this scene's service. If another scene's
// Awake has already published its own, that one stays in place.
void GameEntryPoint::OnDestroy() {
    // The service goes with this scene's scope.
    if (DebugOptionsRuntimeData::GameService() == _debugOptionsGameService) {
        DebugOptionsRuntimeData::SetGameService(nullptr);
    }
}

void GameEntryPoint::Start() {
    if (!IsConstructed()) {
        return;
    }
    // Shown before any waiting begins, so the unfinished scene stays covered until InitScene hides
    // the overlay.
    if (_loadingOverlayService->IsOverlayHidden()) {
        _loadingOverlayService->ShowOverlay();
    }
    // Start-up runs once per process, so a scene loaded after it has finished goes straight to its
    // own initialisation.
    if (_applicationInitializer->IsInitialized()) {
        InitScene();
        return;
    }
    // The initializer outlives the scene: the callback must find out whether this object still exists.
    _applicationInitializer->Init([self = platform::Ref<GameEntryPoint>(this)] {
        // Get gives null once the entry point is destroyed, and a start-up that ends after the
        // scene has gone then does nothing here.
        if (auto* entryPoint = self.Get()) {
            entryPoint->InitScene();
        }
    });
}

void GameEntryPoint::InitScene() {
    if (!IsConstructed()) {
        return;
    }
    _achievementsService->Init();
    _characterService->Init();
    _dailyRewardsService->Init();
    _dailyRewardsNotificationService->Init();
    _rainbowWheelService->Init();
    _rainbowWheelNotificationService->Init();
    // Both special level services read their thresholds here, ahead of the level load, so unlock
    // checks made during play use the remote values instead of the code defaults.
    _bonusLevelsService->Init();
    _challengeLevelsService->Init();
    _dailyMissionsService->Init();
    _dailyMissionsNotificationService->Init();
    // A missing manager is logged and the rest goes on, so the remaining services are still
    // initialised and the overlay is still hidden.
    if (_gameManager) {
        _gameManager->Init();
    } else {
        platform::Log::Error("[GameEntryPoint] the scene has no GameManager; no level is loaded");
    }
    if (_rainbowPathManager) {
        _rainbowPathManager->Init();
    } else {
        platform::Log::Error("[GameEntryPoint] the scene has no RainbowPathManager; the lobby is not shown");
    }
    // Has to come before the level is loaded: this call subscribes to the level-start event, and a
    // start fired earlier would not reach the service.
    _rateUsService->Init();
    // Kept apart from the manager's Init above so that the rainbow path and the rate-us service
    // are ready before a level loads.
    if (_gameManager) {
        _gameManager->LoadNextNormalLevel();
    }
    // Comes last, so the overlay covers the initialisation and the level load call. The scene may
    // be gone by the time hiding ends, hence the checked reference again.
    _loadingOverlayService->HideOverlay([self = platform::Ref<GameEntryPoint>(this)] {
        if (auto* entryPoint = self.Get()) {
            entryPoint->OnOverlayHidden();
        }
    });
}

void GameEntryPoint::OnOverlayHidden() {
    Data::Hub::ShowRainbowPathRoot.Fire(false);
    // The callback copies the service pointer instead of capturing this, so it does not depend on
    // the entry point, but the prompt flow service has to be alive when it runs.
    _dailyMissionsNotificationService->OnGameReady(
        [promptFlow = _promptFlowService] { promptFlow->TryStart(); });
}

} // namespace stopgo::frame
