#pragma once

#include "features/prompts/IPrompt.h"
#include "platform/rx/Subscription.h"

namespace stopgo::frame {
class IUIService;
}

namespace stopgo::features {

class DailyRewardsService;

// The first offer of the series: the daily-rewards screen, once the first level is won and the day's
// reward waits. It is done when the player leaves that screen.
class DailyRewardsPrompt final : public IPrompt {
public:
    static constexpr int kOrder = 0;

    DailyRewardsPrompt(frame::IUIService& uiService, DailyRewardsService& dailyRewardsService);

    int Order() const override { return kOrder; }
    bool InterruptQueue() const override { return false; }
    bool ShouldShow() const override;
    void Show(std::function<void()> onClose) override;

private:
    frame::IUIService& _uiService;
    DailyRewardsService& _dailyRewardsService;
    std::function<void()> _onClose;
    platform::Subscription _screenClosed;
};

} // namespace stopgo::features
