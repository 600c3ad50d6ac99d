/*
 * Opens the daily-rewards screen as the whole prompt series. TryStart checks the conditions and
 * shows the screen, while IsRunning asks the UI which screen is current instead of listening for a
 * close.
 */
#include "features/dailyrewards/DailyRewardsPromptFlow.h"

#include "features/dailyrewards/DailyRewardsService.h"
#include "frame/services/IUIService.h"
#include "frame/state/GameValues.h"

namespace stopgo::features {

DailyRewardsPromptFlow::DailyRewardsPromptFlow(DailyRewardsService& dailyRewardsService,
                                               frame::IUIService& uiService)
    : _dailyRewardsService(dailyRewardsService), _uiService(uiService) {}

bool DailyRewardsPromptFlow::TryStart() {
    if (IsRunning() || _offered || frame::Data::GameValues::CurrentLevel() <= 0 ||
        !_dailyRewardsService.CanClaimReward()) {
        return false;
    }
    // Set only when the offer is really made, so a refused call leaves later ones free to succeed.
    // It is never reset, which limits the offer to once per instance.
    _offered = true;
    _running = true;
    _uiService.ShowScreen(types::EScreenType::DailyRewardsScreen);
    return true;
}

bool DailyRewardsPromptFlow::IsRunning() const {
    return _running && _uiService.CurrentScreenType() == types::EScreenType::DailyRewardsScreen;
}

} // namespace stopgo::features
