#pragma once

#include "gameplay/flow/IGameState.h"
#include "platform/scene/Component.h"
#include "toolkit/signals/Signal.h"
#include "types/GameStateType.h"

#include <map>
#include <memory>

namespace stopgo::frame {
class IRemoteConfigProvider;
class ISaveRequestHandler;
class IStaticDataService;
class IUIService;
} // namespace stopgo::frame

namespace stopgo::gameplay {

class IBonusLevelUnlocks;
class IChallengeLevelUnlocks;
class ICharacterSkinService;
class ILevelAchievements;
class IRunningLevel;
class LevelCountdownTimer;
class LevelPlayTimer;
class PlayerProvider;

// The phase of the running level. No transition table: any state may follow any other, and
// entering is the only operation. The current state and StateChanged are class-level and outlive a
// reload of the game scene, so a SetState to the state that was current before does nothing.
class GameStateMachine : public platform::Component {
public:
    // Raised after a state's entry with the state entered; never for Undefined.
    static toolkit::SignalsFramework::Signal<types::GameStateType> StateChanged;
    static types::GameStateType CurrentState();

    void Construct(frame::IStaticDataService& staticDataService,
                   frame::IRemoteConfigProvider& remoteConfigProvider, frame::IUIService& uiService,
                   PlayerProvider& playerProvider, LevelPlayTimer& levelPlayTimer,
                   LevelCountdownTimer& levelCountdownTimer, frame::ISaveRequestHandler& saveLoadCoordinator);
    // Construct, then the feature services that may not be registered yet (their steps are skipped).
    void InjectDependencies(platform::di::Scope& scope) override;
    // The level the states ask about (the scene's GameManager).
    void SetRunningLevel(IRunningLevel& level) { _level = &level; }

    // Creates the nine states, in the order Start, Launch, PreFail, Fail, Revive, Finish, Attraction,
    // Complete, Map; the rainbow path manager is taken from the scene. Called once by GameManager.Init.
    void Init();

    // Changes the state: nothing when it is already current. The current state changes before the
    // entry runs, so a SetState from inside an entry or a listener nests: the inner entry and event
    // complete before the outer event, which still carries the outer type.
    void SetState(types::GameStateType type);

    // Registers the state entered for a type; a second registration of a type is logged and refused.
    bool RegisterState(types::GameStateType type, std::unique_ptr<IGameState> state);
    bool HasState(types::GameStateType type) const { return _allStates.contains(type); }

private:
    IRunningLevel* _level = nullptr;
    frame::IStaticDataService* _staticDataService = nullptr;
    frame::IRemoteConfigProvider* _remoteConfigProvider = nullptr;
    frame::IUIService* _uiService = nullptr;
    PlayerProvider* _playerProvider = nullptr;
    LevelPlayTimer* _levelPlayTimer = nullptr;
    LevelCountdownTimer* _levelCountdownTimer = nullptr;
    frame::ISaveRequestHandler* _saveLoadCoordinator = nullptr;
    IBonusLevelUnlocks* _bonusLevels = nullptr;
    IChallengeLevelUnlocks* _challengeLevels = nullptr;
    ILevelAchievements* _achievements = nullptr;
    ICharacterSkinService* _characterService = nullptr;
    std::map<types::GameStateType, std::unique_ptr<IGameState>> _allStates;
};

} // namespace stopgo::gameplay
