#pragma once

#include "platform/scene/Component.h"

namespace stopgo::frame {

class ApplicationInitializer;
class IAchievementsService;
class IBonusLevelsService;
class IChallengeLevelsService;
class ICharacterService;
class IDailyMissionsNotificationService;
class IDailyMissionsService;
class IDailyRewardsNotificationService;
class IDailyRewardsService;
class IDebugOptionsGameService;
class IGameManager;
class ILoadingOverlayService;
class IPromptFlowService;
class IRainbowPathManager;
class IRainbowWheelNotificationService;
class IRainbowWheelService;
class IRateUsService;
class IStaticDataService;

// Starts the game scene each time it loads: covers the screen with the loading overlay, runs the
// application's start-up the first time (later loads find it done), initialises the scene's services
// in a fixed order, loads the first normal level, hides the overlay and then hands over to the lobby
// (Hub.ShowRainbowPathRoot false), the daily-missions reminder check and the prompt flow.
// Must be injected (Construct) before its creation handling runs.
class GameEntryPoint final : public platform::Component {
public:
    void Construct(IStaticDataService& staticDataService, ApplicationInitializer& applicationInitializer,
                   ILoadingOverlayService& loadingOverlayService, IAchievementsService& achievementsService,
                   ICharacterService& characterService, IDailyRewardsService& dailyRewardsService,
                   IDailyMissionsService& dailyMissionsService,
                   IDailyMissionsNotificationService& dailyMissionsNotificationService,
                   IDailyRewardsNotificationService& dailyRewardsNotificationService,
                   IRainbowWheelService& rainbowWheelService,
                   IRainbowWheelNotificationService& rainbowWheelNotificationService,
                   IBonusLevelsService& bonusLevelsService, IChallengeLevelsService& challengeLevelsService,
                   IDebugOptionsGameService& debugOptionsGameService, IRateUsService& rateUsService,
                   IPromptFlowService& promptFlowService);
    void InjectDependencies(platform::di::Scope& scope) override;

    // The scene's initialisation, strictly in order; the overlay's hide ends it.
    void InitScene();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnOverlayHidden();
    bool IsConstructed() const;

    IStaticDataService* _staticDataService = nullptr;
    ApplicationInitializer* _applicationInitializer = nullptr;
    ILoadingOverlayService* _loadingOverlayService = nullptr;
    IAchievementsService* _achievementsService = nullptr;
    ICharacterService* _characterService = nullptr;
    IDailyRewardsService* _dailyRewardsService = nullptr;
    IDailyMissionsService* _dailyMissionsService = nullptr;
    IDailyMissionsNotificationService* _dailyMissionsNotificationService = nullptr;
    IDailyRewardsNotificationService* _dailyRewardsNotificationService = nullptr;
    IRainbowWheelService* _rainbowWheelService = nullptr;
    IRainbowWheelNotificationService* _rainbowWheelNotificationService = nullptr;
    IBonusLevelsService* _bonusLevelsService = nullptr;
    IChallengeLevelsService* _challengeLevelsService = nullptr;
    IDebugOptionsGameService* _debugOptionsGameService = nullptr;
    IRateUsService* _rateUsService = nullptr;
    IPromptFlowService* _promptFlowService = nullptr;
    // Components of the same scene, taken when this one is created.
    IGameManager* _gameManager = nullptr;
    IRainbowPathManager* _rainbowPathManager = nullptr;
};

} // namespace stopgo::frame
