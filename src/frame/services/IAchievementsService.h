#pragma once

namespace stopgo::frame {

// The achievements service as the game scene's start sees it.
class IAchievementsService {
public:
    virtual ~IAchievementsService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame
