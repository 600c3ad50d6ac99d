/*
 * Puts a signed-in check in front of the plug-in's achievement calls. Both operations ask the
 * plug-in afresh on each call instead of keeping a flag, then either answer false or hand the
 * callback over.
 */
#include "integration/platformservices/GamesPlatformAchievementsService.h"

#include "platform/sdk/games/IGamesPlatformSdk.h"

#include <utility>

namespace stopgo::integration {

GamesPlatformAchievementsService::GamesPlatformAchievementsService(platform::IGamesPlatformSdk& sdk)
    : _sdk(sdk) {}

void GamesPlatformAchievementsService::UnlockAchievement(const std::string& id,
                                                         std::function<void(bool)> callback) {
    if (!_sdk.IsAuthenticated()) {
        // Calling an empty std::function throws, so a caller that passes no callback is skipped
        // here. A given one runs before this method returns.
        if (callback) {
            callback(false);
        }
        return;
    }
    _sdk.UnlockAchievement(id, std::move(callback));
}

void GamesPlatformAchievementsService::UpdateAchievementProgress(const std::string& id, int currentProgress,
                                                                 int /*maxProgress*/,
                                                                 std::function<void(bool)> callback) {
    if (!_sdk.IsAuthenticated()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    _sdk.SetStepsAtLeast(id, currentProgress, std::move(callback));
}

} // namespace stopgo::integration
