#pragma once

#include "frame/services/IGameManager.h"
#include "gameplay/flow/IRunningLevel.h"
#include "gameplay/levels/LevelLoader.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "toolkit/singletons/Singleton.h"
#include "types/GameStateType.h"
#include "types/LevelData.h"

#include <map>
#include <memory>
#include <string_view>

namespace stopgo::frame {
class IRemoteConfigProvider;
class IStaticDataService;
class IUIService;
struct LevelsMainConfig;
} // namespace stopgo::frame

namespace stopgo::gameplay {

class BaseLevel;
class GameStateMachine;
class IBonusLevelUnlocks;
class IChallengeLevelUnlocks;
class ICharacterSkinService;
class LevelCountdownTimer;
class LevelDataParser;
class LevelPlayTimer;
class PlayerFactory;
class PlayerProvider;

// Runs the flow of levels in the game scene: the one place through which the game loads a level and
// asks which level runs. Links the state machine to the character's events and the game-wide
// signals, and decides whether a level has a countdown and how long it runs.
class GameManager final : public toolkit::UtilityPlugin::Singleton<GameManager>,
                          public frame::IGameManager,
                          public IRunningLevel {
public:
    static constexpr float kDefaultLevelTimer = 120.f;
    static constexpr std::string_view kLevelsTimerKey = "levels_timer";
    static constexpr std::string_view kTimerEnabledKey = "timer_enabled";

    void Construct(frame::IUIService& uiService, PlayerFactory& playerFactory, PlayerProvider& playerProvider,
                   LevelPlayTimer& levelPlayTimer, LevelCountdownTimer& levelCountdownTimer,
                   frame::IRemoteConfigProvider& remoteConfigProvider,
                   frame::IStaticDataService& staticDataService);
    // Construct, then the feature services that may not be registered yet (their calls are skipped).
    void InjectDependencies(platform::di::Scope& scope) override;
    // The scene objects the manager drives (set when the scene is built).
    void SetSceneParts(BaseLevel& baseLevel, LevelDataParser& levelDataParser,
                       GameStateMachine& gameStateMachine);

    // Once per game scene, before the first load; a second call does nothing. Takes the level table
    // from the static data, creates the character, the loader and the states, loads the level loop
    // store, applies earned unlocks silently, then switches the log off (--verbose keeps it).
    void Init() override;
    bool IsInitialized() const { return _isInitalized; }

    void LoadNextNormalLevel() override;
    void LoadNextBonusLevel();
    // source names where the player started it, for analytics ("menu", "popup", "restart", ...).
    void LoadNextChallengeLevel(std::string_view source);

    // Forwards to the state machine.
    void SetState(types::GameStateType type);
    // The lobby's Play button: launches the level when it stands at its start; false (nothing
    // happens) in any other state.
    bool Play();

    const types::LevelData& LevelData() const;
    types::LevelType LevelType() const override { return LevelData().levelType; }
    const frame::LevelConfig* CurrentLevelConfig() const override;
    // -1 before the first load.
    int CurrentLevelIndex() const;
    BaseLevel* GetBaseLevel() const;
    bool IsCountdownTimerExpired() const override { return _isCountdownTimeExpired; }
    bool HasLevelCountdownTimer() const override;
    float GetLevelCountdownTimerDuration() const override;
    // Whether the 1-based normal level number lies past the table (a random replay).
    bool IsLevelRandom(int levelNumber) const;
    bool IsChallengeLevelsAvailable() const;

    // Tests replace the loader's random source (replays past the end of the table).
    void SetRandomSource(LevelLoader::RandomRange random);

protected:
    void OnDestroy() override;

private:
    void OnLevelLoaded();
    void OnRevive();
    void OnRestart();
    void OnStateChanged(types::GameStateType state);
    void OnHitObstacle();
    void OnDestroyed();
    void OnCountdownExpired();
    void ChangeColorLogic();
    void ReadRemoteTimers();

    platform::Ref<BaseLevel> _baseLevel;
    platform::Ref<LevelDataParser> _levelDataParser;
    platform::Ref<GameStateMachine> _gameStateMachine;
    bool _isInitalized = false;
    frame::IUIService* _uiService = nullptr;
    PlayerFactory* _playerFactory = nullptr;
    PlayerProvider* _playerProvider = nullptr;
    LevelPlayTimer* _levelPlayTimer = nullptr;
    LevelCountdownTimer* _levelCountdownTimer = nullptr;
    frame::IRemoteConfigProvider* _remoteConfigProvider = nullptr;
    frame::IStaticDataService* _staticDataService = nullptr;
    IBonusLevelUnlocks* _bonusLevelsService = nullptr;
    IChallengeLevelUnlocks* _challengeLevelsService = nullptr;
    ICharacterSkinService* _characterService = nullptr;
    std::unique_ptr<LevelLoader> _levelLoader;
    LevelLoader::RandomRange _random;
    std::map<int, int> _levelTimers; // 1-based level number -> seconds
    bool _isLevelTimerEnabled = false;
    bool _isCountdownTimeExpired = false;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::gameplay
