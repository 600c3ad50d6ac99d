#pragma once

namespace stopgo::frame {

// The daily missions as the game scene's start sees it.
class IDailyMissionsService {
public:
    virtual ~IDailyMissionsService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame
