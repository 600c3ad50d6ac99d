/*
 * Resets the revive count and the coins, shows the in-game screen, starts the timers and launches
 * the player, in one pass through Enter.
 */
#include "gameplay/flow/states/LaunchGameState.h"

#include "frame/records/SaturatingInt.h"
#include "frame/services/IUIService.h"
#include "frame/state/GameValues.h"
#include "gameplay/flow/IRunningLevel.h"
#include "gameplay/flow/LevelCountdownTimer.h"
#include "gameplay/flow/LevelPlayTimer.h"
#include "gameplay/flow/LevelScore.h"
#include "gameplay/player/PlayerProvider.h"

namespace stopgo::gameplay {

void LaunchGameState::Enter() {
    using frame::Data::GameValues;
    GameValues::SetReviveCount(0);
    LevelScore::SetCoins(0);
    _uiService.ShowScreen(types::EScreenType::InGameScreen);
    _playTimer.Start();
    if (_level.HasLevelCountdownTimer()) {
        _countdownTimer.Start(_level.GetLevelCountdownTimerDuration());
    }
    if (auto* player = _playerProvider.Player()) {
        player->Launch();
    }
    // The count rises at each launch, not at a finish, so a level launched twice adds two.
    GameValues::SetLevelCount(frame::Data::SaturatingInt::Add(GameValues::LevelCount(), 1));
}

} // namespace stopgo::gameplay
