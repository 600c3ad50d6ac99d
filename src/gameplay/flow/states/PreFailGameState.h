#pragma once

#include "gameplay/flow/IGameState.h"

namespace stopgo::frame {
class IUIService;
}

namespace stopgo::gameplay {

class LevelCountdownTimer;
class LevelPlayTimer;

// The run was stopped by a hit or the countdown: timers held, Hub.PreLevelFailed with the progress,
// the level-failed screen.
class PreFailGameState final : public IGameState {
public:
    PreFailGameState(frame::IUIService& uiService, LevelPlayTimer& playTimer,
                     LevelCountdownTimer& countdownTimer)
        : _uiService(uiService), _playTimer(playTimer), _countdownTimer(countdownTimer) {}
    void Enter() override;

private:
    frame::IUIService& _uiService;
    LevelPlayTimer& _playTimer;
    LevelCountdownTimer& _countdownTimer;
};

} // namespace stopgo::gameplay
