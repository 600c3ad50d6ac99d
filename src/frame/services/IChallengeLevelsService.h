#pragma once

namespace stopgo::frame {

// The challenge-level unlocks as the game scene's start sees it.
class IChallengeLevelsService {
public:
    virtual ~IChallengeLevelsService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame
