/*
 * Keeps one shared current state for the level and runs the entry work of whichever state is asked
 * for. Injection and SetRunningLevel have to come before Init, which builds the state objects from
 * the stored pointers and files them by type. SetState then records the new type, looks up its
 * object, enters it and raises StateChanged, in that order. The type lives in a function-level
 * static behind Current(), so all instances share it, while the state objects belong to one
 * instance.
 */
#include "gameplay/flow/GameStateMachine.h"

#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/services/IUIService.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/IStaticDataService.h"
#include "gameplay/flow/IBonusLevelUnlocks.h"
#include "gameplay/flow/IChallengeLevelUnlocks.h"
#include "gameplay/flow/ILevelAchievements.h"
#include "gameplay/flow/IRainbowPathLevelFlag.h"
#include "gameplay/flow/LevelCountdownTimer.h"
#include "gameplay/flow/LevelPlayTimer.h"
#include "gameplay/flow/states/AttractionGameState.h"
#include "gameplay/flow/states/CompleteGameState.h"
#include "gameplay/flow/states/FailGameState.h"
#include "gameplay/flow/states/FinishGameState.h"
#include "gameplay/flow/states/LaunchGameState.h"
#include "gameplay/flow/states/MapGameState.h"
#include "gameplay/flow/states/PreFailGameState.h"
#include "gameplay/flow/states/ReviveGameState.h"
#include "gameplay/flow/states/StartGameState.h"
#include "gameplay/player/ICharacterSkinService.h"
#include "gameplay/player/PlayerProvider.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/di/Scope.h"
#include "toolkit/singletons/Singleton.h"

#include <string>

namespace stopgo::gameplay {

// Defined above the flag in the unnamed namespace, so the signal is constructed before the
// start-up call that sets up its reset.
toolkit::SignalsFramework::Signal<types::GameStateType> GameStateMachine::StateChanged;

namespace {
// The reset callback puts back Undefined and clears the signal together, so neither a stale type
// nor old listeners remain after it.
types::GameStateType& Current() {
    static types::GameStateType current = types::GameStateType::Undefined;
    static platform::StaticResetHook reset{[] {
        current = types::GameStateType::Undefined;
        GameStateMachine::StateChanged.Clear();
    }};
    return current;
}
// Calls Current() during static initialisation, so the reset hook exists even if no state is ever
// read or set.
[[maybe_unused]] const bool registered = (Current(), true);
} // namespace

types::GameStateType GameStateMachine::CurrentState() {
    return Current();
}

void GameStateMachine::Construct(frame::IStaticDataService& staticDataService,
                                 frame::IRemoteConfigProvider& remoteConfigProvider,
                                 frame::IUIService& uiService, PlayerProvider& playerProvider,
                                 LevelPlayTimer& levelPlayTimer, LevelCountdownTimer& levelCountdownTimer,
                                 frame::ISaveRequestHandler& saveLoadCoordinator) {
    _staticDataService = &staticDataService;
    _remoteConfigProvider = &remoteConfigProvider;
    _uiService = &uiService;
    _playerProvider = &playerProvider;
    _levelPlayTimer = &levelPlayTimer;
    _levelCountdownTimer = &levelCountdownTimer;
    _saveLoadCoordinator = &saveLoadCoordinator;
}

void GameStateMachine::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &GameStateMachine::Construct);
    _bonusLevels = scope.TryResolve<IBonusLevelUnlocks>();
    _challengeLevels = scope.TryResolve<IChallengeLevelUnlocks>();
    _achievements = scope.TryResolve<ILevelAchievements>();
    _characterService = scope.TryResolve<ICharacterSkinService>();
}

void GameStateMachine::Init() {
    // Construct stores all its pointers together, so _uiService stands for the whole set; the
    // level arrives separately through SetRunningLevel. Returning here registers nothing, and
    // SetState would then change the type without entering a state.
    if (_uiService == nullptr || _level == nullptr) {
        platform::Log::Error("[GameStateMachine] " + Name() +
                             (_uiService == nullptr ? " was not injected" : " has no running level") +
                             "; it has no states");
        return;
    }
    auto* rainbowPath = toolkit::UtilityPlugin::Singleton<IRainbowPathLevelFlag>::Instance();
    using types::GameStateType;
    RegisterState(GameStateType::Start, std::make_unique<StartGameState>(*_playerProvider));
    RegisterState(GameStateType::Launch,
                  std::make_unique<LaunchGameState>(*_level, *_uiService, *_playerProvider, *_levelPlayTimer,
                                                    *_levelCountdownTimer));
    RegisterState(GameStateType::PreFail,
                  std::make_unique<PreFailGameState>(*_uiService, *_levelPlayTimer, *_levelCountdownTimer));
    RegisterState(GameStateType::Fail,
                  std::make_unique<FailGameState>(*_levelPlayTimer, *_level, rainbowPath));
    RegisterState(GameStateType::Revive, std::make_unique<ReviveGameState>(
                                             *_level, *_uiService, *_levelPlayTimer, *_levelCountdownTimer));
    FinishGameState::Services finish{*_level,          *_staticDataService,   *_remoteConfigProvider,
                                     *_levelPlayTimer, *_levelCountdownTimer, *_saveLoadCoordinator};
    // The feature services may be null and are copied as they are now; one resolved after Init
    // does not reach the finish state.
    finish.bonusLevels = _bonusLevels;
    finish.challengeLevels = _challengeLevels;
    finish.rainbowPath = rainbowPath;
    finish.achievements = _achievements;
    finish.characters = _characterService;
    RegisterState(GameStateType::Finish, std::make_unique<FinishGameState>(finish));
    RegisterState(GameStateType::Attraction, std::make_unique<AttractionGameState>());
    RegisterState(GameStateType::Complete, std::make_unique<CompleteGameState>(*_uiService));
    RegisterState(GameStateType::Map, std::make_unique<MapGameState>(*_uiService, *_playerProvider));
}

void GameStateMachine::SetState(types::GameStateType type) {
    if (type == Current()) {
        return;
    }
    Current() = type;
    const auto it = _allStates.find(type);
    // A type without a state, such as Undefined after Init, still becomes current but gets no
    // entry and no event. Going Launch, Undefined, Launch therefore enters Launch twice.
    if (it == _allStates.end()) {
        return;
    }
    it->second->Enter();
    // If the entry of Fail called SetState(Start), listeners would get Start first and Fail
    // second, with CurrentState() already Start during both.
    StateChanged.Fire(type);
}

bool GameStateMachine::RegisterState(types::GameStateType type, std::unique_ptr<IGameState> state) {
    // A refused state is destroyed with the call's parameter, which still owns it; the first
    // registration stays in place.
    if (_allStates.contains(type)) {
        platform::Log::Error("[GameStateMachine] the state " + std::string(types::NameOf(type)) +
                             " is registered twice; the second is ignored");
        return false;
    }
    _allStates.emplace(type, std::move(state));
    return true;
}

} // namespace stopgo::gameplay
