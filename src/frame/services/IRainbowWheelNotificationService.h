#pragma once

namespace stopgo::frame {

// The reward wheel's free-spin reminder as the game scene's start sees it.
class IRainbowWheelNotificationService {
public:
    virtual ~IRainbowWheelNotificationService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame
