#pragma once

#include "frame/services/IPromptFlowService.h"

namespace stopgo::frame {
class IUIService;
}

namespace stopgo::features {

class DailyRewardsService;

// The lobby's offers while the daily reward is the only one: once per game scene, when the lobby is
// reached with a reward to claim and the first level won, the daily-rewards screen opens over it.
// The series runs while that screen is current.
class DailyRewardsPromptFlow final : public frame::IPromptFlowService {
public:
    DailyRewardsPromptFlow(DailyRewardsService& dailyRewardsService, frame::IUIService& uiService);

    bool TryStart() override;
    bool IsRunning() const override;

private:
    DailyRewardsService& _dailyRewardsService;
    frame::IUIService& _uiService;
    bool _offered = false;
    bool _running = false;
};

} // namespace stopgo::features
