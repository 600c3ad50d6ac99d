#pragma once

namespace stopgo::frame {

// The reward wheel as the game scene's start sees it.
class IRainbowWheelService {
public:
    virtual ~IRainbowWheelService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame
