#pragma once

#include "gameplay/flow/IGameState.h"

namespace stopgo::frame {
class IUIService;
}

namespace stopgo::gameplay {

class IRunningLevel;
class LevelCountdownTimer;
class LevelPlayTimer;
class PlayerProvider;

// The run begins: no continues used, no coins yet, the in-game screen, the timers, the controls.
class LaunchGameState final : public IGameState {
public:
    LaunchGameState(IRunningLevel& level, frame::IUIService& uiService, PlayerProvider& playerProvider,
                    LevelPlayTimer& playTimer, LevelCountdownTimer& countdownTimer)
        : _level(level), _uiService(uiService), _playerProvider(playerProvider), _playTimer(playTimer),
          _countdownTimer(countdownTimer) {}
    void Enter() override;

private:
    IRunningLevel& _level;
    frame::IUIService& _uiService;
    PlayerProvider& _playerProvider;
    LevelPlayTimer& _playTimer;
    LevelCountdownTimer& _countdownTimer;
};

} // namespace stopgo::gameplay
