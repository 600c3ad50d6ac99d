#include "gameplay/flow/states/PreFailGameState.h"

#include "frame/hub/Hub.h"
#include "frame/services/IUIService.h"
#include "frame/state/GameValues.h"
#include "gameplay/flow/LevelCountdownTimer.h"
#include "gameplay/flow/LevelPlayTimer.h"

namespace stopgo::gameplay {

void PreFailGameState::Enter() {
    _playTimer.Pause();
    _countdownTimer.Stop();
    const float progress = frame::Data::GameValues::CurrentProgress();
    frame::Data::Hub::PreLevelFailed.Fire(progress);
    // The screen takes the progress from Hub.PreLevelFailed: ShowScreen hands no screen back.
    _uiService.ShowScreen(types::EScreenType::LevelFailedScreen);
}

} // namespace stopgo::gameplay
