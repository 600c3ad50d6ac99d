/*
 * Entering the attraction only fires the complete-effect signal; listeners do the rest.
 */
#include "gameplay/flow/states/AttractionGameState.h"

#include "gameplay/finish/LevelManager.h"

namespace stopgo::gameplay {

void AttractionGameState::Enter() {
    LevelManager::LaunchCompleteEffect.Fire();
}

} // namespace stopgo::gameplay
