/*
 * Supplies the bonus level side of the special levels panel: UpdateView copies the service's
 * answers into a Status and passes it to the inherited Apply with this panel's texts, and playing
 * goes through the game manager.
 */
#include "ui/screens/speciallevels/BonusLevelsPanel.h"

#include "features/speciallevels/BonusLevelsService.h"
#include "gameplay/flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"

namespace stopgo::ui {

void BonusLevelsPanel::Construct(features::BonusLevelsService& bonusLevelsService) {
    _bonusLevelsService = &bonusLevelsService;
}

void BonusLevelsPanel::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &BonusLevelsPanel::Construct);
}

void BonusLevelsPanel::UpdateView() {
    Status status;
    // The panel can be updated before injection; it then reports itself as not playable and leaves
    // the other fields at their defaults.
    if (const auto* service = _bonusLevelsService) {
        status.available = service->IsBonusLevelsAvailable();
        status.availableCount = service->GetAvailableBonusLevelsCount();
        status.allCompleted = service->IsAllBonusLevelsCompleted();
        status.nextThreshold = service->GetLevelForNextBonusLevel();
    } else {
        status.playable = false;
    }
    Apply(status, kTexts);
}

void BonusLevelsPanel::PlayNextBonusLevel() {
    if (auto* manager = Manager()) {
        manager->LoadNextBonusLevel();
    } else {
        platform::Log::Error("[BonusLevelsPanel] no game manager; the bonus level is not loaded");
    }
}

} // namespace stopgo::ui
