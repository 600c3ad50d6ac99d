/*
 * Turns gameplay and hub signals into state changes, and forwards requests for levels to the
 * loader it creates. Injection and SetSceneParts have to come before Init, which subscribes to the
 * signals, creates the player and the loader and starts the state machine. From then on a load
 * request ends in the LevelLoaded signal, which leads to the Start state, and the player's signals
 * drive the states after that. Until Init has succeeded there is no loader: load requests are
 * refused and the level queries give neutral values.
 */
#include "gameplay/flow/GameManager.h"

#include "frame/hub/Hub.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/services/IUIService.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/flow/IBonusLevelUnlocks.h"
#include "gameplay/flow/IChallengeLevelUnlocks.h"
#include "gameplay/flow/LevelCountdownTimer.h"
#include "gameplay/flow/LevelPlayTimer.h"
#include "gameplay/levels/BaseLevel.h"
#include "gameplay/levels/LevelDataParser.h"
#include "gameplay/levels/LevelInteractables.h"
#include "gameplay/levels/LevelLoopDataStore.h"
#include "gameplay/levels/LevelObstacles.h"
#include "gameplay/levels/LevelPickUps.h"
#include "gameplay/levels/LevelsTimersConfig.h"
#include "gameplay/player/ICharacterSkinService.h"
#include "gameplay/player/PlayerFactory.h"
#include "gameplay/player/PlayerProvider.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"

namespace stopgo::gameplay {

using frame::Data::GameValues;
using frame::Data::Hub;
using types::GameStateType;

void GameManager::Construct(frame::IUIService& uiService, PlayerFactory& playerFactory,
                            PlayerProvider& playerProvider, LevelPlayTimer& levelPlayTimer,
                            LevelCountdownTimer& levelCountdownTimer,
                            frame::IRemoteConfigProvider& remoteConfigProvider,
                            frame::IStaticDataService& staticDataService) {
    _uiService = &uiService;
    _playerFactory = &playerFactory;
    _playerProvider = &playerProvider;
    _levelPlayTimer = &levelPlayTimer;
    _levelCountdownTimer = &levelCountdownTimer;
    _remoteConfigProvider = &remoteConfigProvider;
    _staticDataService = &staticDataService;
}

// The services taken by Construct are required. The three resolved here are optional and may be
// null, so each use of them is guarded.
void GameManager::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &GameManager::Construct);
    _bonusLevelsService = scope.TryResolve<IBonusLevelUnlocks>();
    _challengeLevelsService = scope.TryResolve<IChallengeLevelUnlocks>();
    _characterService = scope.TryResolve<ICharacterSkinService>();
}

void GameManager::SetSceneParts(BaseLevel& baseLevel, LevelDataParser& levelDataParser,
                                GameStateMachine& gameStateMachine) {
    _baseLevel = &baseLevel;
    _levelDataParser = &levelDataParser;
    _gameStateMachine = &gameStateMachine;
}

// A second call after success does nothing. A failed one leaves the flag down and has subscribed
// to nothing, so Init can be called again once the parts are there.
void GameManager::Init() {
    if (_isInitalized) {
        return;
    }
    auto* stateMachine = _gameStateMachine.Get();
    // Testing one injected service is enough, because Construct sets all of them together.
    if (_uiService == nullptr || stateMachine == nullptr || !_baseLevel || !_levelDataParser) {
        platform::Log::Error("[GameManager] " + Name() +
                             (_uiService == nullptr ? " was not injected" : " is missing its scene parts") +
                             "; no level can be loaded");
        return;
    }
    _subscriptions += _levelCountdownTimer->OnTimerExpired.Subscribe([this] { OnCountdownExpired(); });
    _subscriptions += Hub::LevelLoaded.Subscribe([this](int, const types::LevelData&) { OnLevelLoaded(); });
    _subscriptions += Hub::Revive.Subscribe([this] { OnRevive(); });
    _subscriptions += Hub::Restart.Subscribe([this](const types::LevelFinishData&) { OnRestart(); });
    _subscriptions += PlayerController::HitObstacle.Subscribe([this] { OnHitObstacle(); });
    _subscriptions += PlayerController::Destroyed.Subscribe([this] { OnDestroyed(); });
    _subscriptions += PlayerController::FinishReached.Subscribe([this] { SetState(GameStateType::Finish); });
    _subscriptions +=
        PlayerController::AttractionReached.Subscribe([this] { SetState(GameStateType::Attraction); });
    _subscriptions +=
        GameStateMachine::StateChanged.Subscribe([this](GameStateType state) { OnStateChanged(state); });

    ReadRemoteTimers();
    _playerProvider->Init(_playerFactory->CreatePlayer());
    // The table is the static data's, loaded by the start-up before the scene initialises.
    _levelLoader =
        std::make_unique<LevelLoader>(_staticDataService->SettingsStaticData().LevelsMainConfig, *_uiService,
                                      *_playerProvider, *_baseLevel, *_levelDataParser);
    // A source set before Init was only stored, since there was no loader to take it. It is handed
    // over here; later ones go straight through SetRandomSource.
    if (_random) {
        _levelLoader->SetRandomSource(_random);
    }
    // Handed over before the machine's own Init, so the running level is in place when the machine
    // starts.
    stateMachine->SetRunningLevel(*this);
    stateMachine->Init();
    LevelLoopDataStore::Load();
    if (_bonusLevelsService != nullptr) {
        _bonusLevelsService->UnlockBonusLevels(false);
    }
    if (_challengeLevelsService != nullptr) {
        _challengeLevelsService->UnlockChallengeLevels(false);
    }
    platform::Log::SetEnabled(false);
    _isInitalized = true;
}

// Rebuilds the table of durations by level number. Numbers that are absent from it fall back to
// the default in GetLevelCountdownTimerDuration.
void GameManager::ReadRemoteTimers() {
    const auto config = _remoteConfigProvider->GetJson(kLevelsTimerKey, LevelsTimersConfig{});
    _levelTimers.clear();
    for (const auto& entry : config.LevelTimers) {
        // The first entry of a level number counts; later duplicates are ignored.
        _levelTimers.emplace(entry.Level, entry.Duration);
    }
    _isLevelTimerEnabled = _remoteConfigProvider->GetBool(kTimerEnabledKey);
}

// The handlers capture this, and signals such as the hub's don't end with this object.
void GameManager::OnDestroy() {
    _subscriptions.DisposeAll();
}

void GameManager::SetRandomSource(LevelLoader::RandomRange random) {
    _random = std::move(random);
    if (_levelLoader) {
        _levelLoader->SetRandomSource(_random);
    }
}

void GameManager::ChangeColorLogic() {
    if (_characterService != nullptr) {
        _characterService->ChangeColorLogic();
    }
}

// The loader is tested first, so a refused request leaves the character's colour untouched as
// well.
void GameManager::LoadNextNormalLevel() {
    if (!_levelLoader) {
        platform::Log::Error("[GameManager] LoadNextNormalLevel before Init; nothing is loaded");
        return;
    }
    ChangeColorLogic();
    _levelLoader->LoadNormalLevel();
}

void GameManager::LoadNextBonusLevel() {
    if (!_levelLoader) {
        platform::Log::Error("[GameManager] LoadNextBonusLevel before Init; nothing is loaded");
        return;
    }
    ChangeColorLogic();
    // The marker for new levels is lowered only once a loader is there to take the request.
    GameValues::SetHasNewSpecialLevels(false);
    _levelLoader->LoadBonusLevel();
}

void GameManager::LoadNextChallengeLevel(std::string_view source) {
    if (!_levelLoader) {
        platform::Log::Error("[GameManager] LoadNextChallengeLevel before Init; nothing is loaded");
        return;
    }
    ChangeColorLogic();
    GameValues::SetHasNewChallengeLevels(false);
    _levelLoader->LoadChallengeLevel(source);
}

void GameManager::SetState(GameStateType type) {
    if (auto* stateMachine = _gameStateMachine.Get()) {
        stateMachine->SetState(type);
    }
}

// Acts only in the Start state and returns false in any other, so a repeated call can't launch a
// running level again.
bool GameManager::Play() {
    if (GameStateMachine::CurrentState() != GameStateType::Start) {
        return false;
    }
    SetState(GameStateType::Launch);
    return true;
}

const types::LevelData& GameManager::LevelData() const {
    // Gives the returned reference something lasting to point to while there is no loader.
    static const types::LevelData none;
    return _levelLoader ? _levelLoader->CurrentLevelData() : none;
}

const frame::LevelConfig* GameManager::CurrentLevelConfig() const {
    return _levelLoader ? _levelLoader->CurrentLevelConfig() : nullptr;
}

BaseLevel* GameManager::GetBaseLevel() const {
    return _baseLevel.Get();
}

// Counts from zero, with -1 standing for no loader.
int GameManager::CurrentLevelIndex() const {
    return _levelLoader ? _levelLoader->CurrentLevelIndex() : -1;
}

bool GameManager::HasLevelCountdownTimer() const {
    return _isLevelTimerEnabled && LevelType() == types::LevelType::Normal;
}

// The table is keyed by level number, one above the index: index 4 looks up level 5.
float GameManager::GetLevelCountdownTimerDuration() const {
    const auto it = _levelTimers.find(CurrentLevelIndex() + 1);
    return it != _levelTimers.end() ? static_cast<float>(it->second) : kDefaultLevelTimer;
}

// With 50 normal levels in the table, number 50 gives false and 51 gives true. The cast keeps the
// comparison signed. Without static data the answer is false.
bool GameManager::IsLevelRandom(int levelNumber) const {
    return _staticDataService != nullptr &&
           levelNumber > static_cast<int>(
                             _staticDataService->SettingsStaticData().LevelsMainConfig.NormalLevels.size());
}

// The current value acts as a zero-based index: with 3 unlocked, 2 is still available and 3 is
// not.
bool GameManager::IsChallengeLevelsAvailable() const {
    return GameValues::CurrentChallengeLevel() < GameValues::UnlockedChallengeLevelsCount();
}

// A bonus level passes through Start before Launch, so whatever Start sets up is done for it too.
// The expiry flag is cleared first so that handlers of either state don't see the last level's
// timeout.
void GameManager::OnLevelLoaded() {
    _isCountdownTimeExpired = false;
    SetState(GameStateType::Start);
    if (LevelType() == types::LevelType::Bonus) {
        SetState(GameStateType::Launch); // a bonus level starts without the lobby
    }
}

void GameManager::OnRevive() {
    _isCountdownTimeExpired = false;
    SetState(GameStateType::Revive);
}

// Hidden objects return between the two states, so the level is whole again when Start is entered.
// The expiry flag is also down by then.
void GameManager::OnRestart() {
    // The same level is reset in place; the Start state puts the character back.
    SetState(GameStateType::Fail);
    LevelObstacles::ShowHiddenObstacles();
    LevelPickUps::ShowHiddenObjects();
    LevelInteractables::Restart();
    _isCountdownTimeExpired = false;
    SetState(GameStateType::Start);
}

// Both ways into Launch, Play and the bonus level's direct start, meet here. A level launched
// again after a restart is reported again.
void GameManager::OnStateChanged(GameStateType state) {
    if (state == GameStateType::Launch) {
        Hub::LevelStartedAnalytic.Fire(LevelData());
    }
}

// The countdown is touched only in levels that have one, while the play timer is paused in all of
// them.
void GameManager::OnHitObstacle() {
    _levelPlayTimer->Pause();
    if (HasLevelCountdownTimer()) {
        _levelCountdownTimer->Stop();
    }
}

void GameManager::OnDestroyed() {
    SetState(GameStateType::PreFail);
}

// The flag goes up before the state changes, so handlers of PreFail can tell a timeout from a
// destroyed character, which reaches the same state through OnDestroyed without it.
void GameManager::OnCountdownExpired() {
    _isCountdownTimeExpired = true;
    if (auto* player = _playerProvider->Player()) {
        player->StopOnFail();
    }
    SetState(GameStateType::PreFail);
}

} // namespace stopgo::gameplay
