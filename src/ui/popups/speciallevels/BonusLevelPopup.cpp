/*
 * Supplies the bonus-level steps of the shared popup: clearing the flag that announces a new bonus
 * level, and loading that level through the game manager, or logging an error without one.
 */
#include "ui/popups/speciallevels/BonusLevelPopup.h"

#include "frame/state/GameValues.h"
#include "gameplay/flow/GameManager.h"
#include "platform/core/Log.h"

namespace stopgo::ui {

using frame::Data::GameValues;

void BonusLevelPopup::ClearAnnouncement() { GameValues::SetShowNewBonusLevel(false); }

void BonusLevelPopup::LoadLevel() {
    if (auto* manager = Manager()) {
        manager->LoadNextBonusLevel();
    } else {
        platform::Log::Error("[BonusLevelPopup] no game manager; the bonus level is not loaded");
    }
}

} // namespace stopgo::ui
