/*
 * Supplies the challenge-level steps of the shared popup: the check that a challenge can run, the
 * clearing of its announcement flag, and the loading through the game manager.
 */
#include "ui/popups/speciallevels/ChallengeLevelPopup.h"

#include "frame/state/GameValues.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/IChallengeManager.h"
#include "toolkit/singletons/Singleton.h"
#include "platform/core/Log.h"

namespace stopgo::ui {

using frame::Data::GameValues;

bool ChallengeLevelPopup::CanPlay() const {
    // Looked up on each call, so the answer follows the manager that exists at that moment.
    return toolkit::UtilityPlugin::Singleton<gameplay::IChallengeManager>::Instance() != nullptr;
}

void ChallengeLevelPopup::ClearAnnouncement() { GameValues::SetShowNewChallengeLevel(false); }

void ChallengeLevelPopup::LoadLevel() {
    if (auto* manager = Manager()) {
        manager->LoadNextChallengeLevel("popup");
    } else {
        platform::Log::Error("[ChallengeLevelPopup] no game manager; the challenge level is not loaded");
    }
}

} // namespace stopgo::ui
