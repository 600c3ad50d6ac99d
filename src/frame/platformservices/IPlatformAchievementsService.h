#pragma once

#include <functional>
#include <string>

namespace stopgo::frame {

// Achievements on the games platform. Every failure comes back through the callback as false.
class IPlatformAchievementsService {
public:
    virtual ~IPlatformAchievementsService() = default;
    virtual void UnlockAchievement(const std::string& id, std::function<void(bool success)> callback) = 0;
    // Progress reported never goes down on the platform.
    virtual void UpdateAchievementProgress(const std::string& id, int currentProgress, int maxProgress,
                                           std::function<void(bool success)> callback) = 0;
};

} // namespace stopgo::frame
