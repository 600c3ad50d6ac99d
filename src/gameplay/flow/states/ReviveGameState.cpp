/*
 * Resumes the play timer, restarts the countdown where the level has one, and returns to the
 * in-game screen.
 */
#include "gameplay/flow/states/ReviveGameState.h"

#include "frame/services/IUIService.h"
#include "gameplay/flow/IRunningLevel.h"
#include "gameplay/flow/LevelCountdownTimer.h"
#include "gameplay/flow/LevelPlayTimer.h"

namespace stopgo::gameplay {

void ReviveGameState::Enter() {
    _playTimer.Continue();
    // Without a countdown only the play timer is resumed.
    if (_level.HasLevelCountdownTimer()) {
        _countdownTimer.Start(_level.GetLevelCountdownTimerDuration());
    }
    _uiService.ShowScreen(types::EScreenType::InGameScreen);
}

} // namespace stopgo::gameplay
