#pragma once

#include "frame/platformservices/IPlatformAchievementsService.h"

namespace stopgo::platform {
class IGamesPlatformSdk;
}

namespace stopgo::integration {

// Achievements through the games platform's plug-in. While the plug-in reports nobody signed in,
// both operations call back false at once; otherwise the plug-in's answer is passed through.
class GamesPlatformAchievementsService final : public frame::IPlatformAchievementsService {
public:
    explicit GamesPlatformAchievementsService(platform::IGamesPlatformSdk& sdk);

    void UnlockAchievement(const std::string& id, std::function<void(bool success)> callback) override;
    // Raises the platform's steps to at least currentProgress, so reported progress never goes
    // down; maxProgress is the platform's own business and is not sent.
    void UpdateAchievementProgress(const std::string& id, int currentProgress, int maxProgress,
                                   std::function<void(bool success)> callback) override;

private:
    platform::IGamesPlatformSdk& _sdk;
};

} // namespace stopgo::integration
