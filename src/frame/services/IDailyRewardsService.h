#pragma once

namespace stopgo::frame {

// The daily-rewards calendar as the game scene's start sees it.
class IDailyRewardsService {
public:
    virtual ~IDailyRewardsService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame
