/*
 * Ends the level's flow with sound, event and screen.
 */
#include "gameplay/flow/states/CompleteGameState.h"

#include "frame/hub/Hub.h"
#include "frame/services/IUIService.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/core/Time.h"

namespace stopgo::gameplay {

void CompleteGameState::Enter() {
    if (auto* audio = AudioManager::Instance()) {
        audio->PlaySoundLevelComplete();
    }
    // Undoes the slow motion set on Finish before listeners and the screen run.
    platform::Time::SetTimeScale(1.f);
    frame::Data::Hub::LevelComplete.Fire();
    _uiService.ShowScreen(types::EScreenType::LevelCompleteScreen);
}

} // namespace stopgo::gameplay
