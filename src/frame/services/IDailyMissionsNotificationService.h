#pragma once

#include <functional>

namespace stopgo::frame {

// The daily-missions reminders as the game scene's start sees them.
class IDailyMissionsNotificationService {
public:
    virtual ~IDailyMissionsNotificationService() = default;
    virtual void Init() = 0;
    // Marks the game ready and finds out which notification opened the application: a reminder of
    // its own opens the daily-missions screen, anything else runs startupAction once.
    virtual void OnGameReady(std::function<void()> startupAction) = 0;
};

} // namespace stopgo::frame
