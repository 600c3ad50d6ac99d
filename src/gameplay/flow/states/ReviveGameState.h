#pragma once

#include "gameplay/flow/IGameState.h"

namespace stopgo::frame {
class IUIService;
}

namespace stopgo::gameplay {

class IRunningLevel;
class LevelCountdownTimer;
class LevelPlayTimer;

// Back to running after a continue: the play time goes on, the countdown starts again in full.
class ReviveGameState final : public IGameState {
public:
    ReviveGameState(IRunningLevel& level, frame::IUIService& uiService, LevelPlayTimer& playTimer,
                    LevelCountdownTimer& countdownTimer)
        : _level(level), _uiService(uiService), _playTimer(playTimer), _countdownTimer(countdownTimer) {}
    void Enter() override;

private:
    IRunningLevel& _level;
    frame::IUIService& _uiService;
    LevelPlayTimer& _playTimer;
    LevelCountdownTimer& _countdownTimer;
};

} // namespace stopgo::gameplay
