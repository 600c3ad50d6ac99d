#pragma once

#include "frame/services/IDailyMissionsNotificationService.h"

namespace stopgo::frame {

// No reminders yet, so the application was never opened from one: the start-up action runs at once.
class StandInDailyMissionsNotificationService final : public IDailyMissionsNotificationService {
public:
    void Init() override {}
    void OnGameReady(std::function<void()> startupAction) override {
        _isReady = true;
        if (startupAction) {
            startupAction();
        }
    }
    bool IsReady() const { return _isReady; }

private:
    bool _isReady = false;
};

} // namespace stopgo::frame
