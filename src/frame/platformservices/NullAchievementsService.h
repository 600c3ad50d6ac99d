/*
 * Answers both operations through one helper that runs the callback before the call returns, so a
 * caller must be ready for the answer while still inside its own call.
 */
#pragma once

#include "frame/platformservices/IPlatformAchievementsService.h"

namespace stopgo::frame {

// Has no achievements: both operations call back false at once.
class NullAchievementsService final : public IPlatformAchievementsService {
public:
    void UnlockAchievement(const std::string&, std::function<void(bool)> callback) override {
        Fail(callback);
    }
    void UpdateAchievementProgress(const std::string&, int, int,
                                   std::function<void(bool)> callback) override {
        Fail(callback);
    }

private:
    static void Fail(const std::function<void(bool)>& callback) {
        // Calling an empty std::function throws std::bad_function_call; with this test a caller
        // may pass none.
        if (callback) {
            callback(false);
        }
    }
};

} // namespace stopgo::frame
