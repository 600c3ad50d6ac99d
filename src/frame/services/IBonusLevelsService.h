#pragma once

namespace stopgo::frame {

// The bonus-level unlocks as the game scene's start sees it.
class IBonusLevelsService {
public:
    virtual ~IBonusLevelsService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame
