#pragma once

namespace stopgo::frame {

// The daily-rewards reminder as the game scene's start sees it.
class IDailyRewardsNotificationService {
public:
    virtual ~IDailyRewardsNotificationService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame
