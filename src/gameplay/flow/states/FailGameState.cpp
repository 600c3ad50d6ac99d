/*
 * Closes a failed attempt by clearing its running values before announcing the failure.
 */
#include "gameplay/flow/states/FailGameState.h"

#include "frame/hub/Hub.h"
#include "gameplay/flow/IRainbowPathLevelFlag.h"
#include "gameplay/flow/IRunningLevel.h"
#include "gameplay/flow/LevelPlayTimer.h"
#include "gameplay/flow/LevelScore.h"

namespace stopgo::gameplay {

void FailGameState::Enter() {
    _playTimer.Stop();
    // Zeroed before LevelFailed fires, so its listeners already read 0 coins.
    LevelScore::SetCoins(0);
    if (_rainbowPath != nullptr) {
        _rainbowPath->SetShouldShowRainbowPath(_level.LevelType() == types::LevelType::Normal);
    }
    frame::Data::Hub::LevelFailed.Fire();
}

} // namespace stopgo::gameplay
