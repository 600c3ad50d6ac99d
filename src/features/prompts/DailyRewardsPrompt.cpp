/*
 * Lets the daily-rewards screen take part in the prompt series. Show opens the screen and keeps
 * the series' callback until the UI reports that this screen has closed, then drops the
 * subscription and hands control back.
 */
#include "features/prompts/DailyRewardsPrompt.h"

#include "features/dailyrewards/DailyRewardsService.h"
#include "frame/services/IUIService.h"
#include "frame/state/GameValues.h"

namespace stopgo::features {

DailyRewardsPrompt::DailyRewardsPrompt(frame::IUIService& uiService, DailyRewardsService& dailyRewardsService)
    : _uiService(uiService), _dailyRewardsService(dailyRewardsService) {}

bool DailyRewardsPrompt::ShouldShow() const {
    return frame::Data::GameValues::CurrentLevel() > 0 && _dailyRewardsService.CanClaimReward();
}

void DailyRewardsPrompt::Show(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    _uiService.ShowScreen(types::EScreenType::DailyRewardsScreen);
    // Listened to after the show, whose own close event is about the screen it replaced.
    _screenClosed = _uiService.OnScreenClosed().Add([this](types::EScreenType closed) {
        // Other screens may close while this one is awaited; they must not end the prompt.
        if (closed != types::EScreenType::DailyRewardsScreen) {
            return;
        }
        _screenClosed.Dispose();
        // Called from a local, because the callback moves the series on and the member must be
        // free for a later Show.
        if (auto done = std::move(_onClose)) {
            done();
        }
    });
}

} // namespace stopgo::features
