#pragma once

#include "frame/services/IDailyRewardsNotificationService.h"
#include "platform/di/IDisposable.h"
#include "platform/rx/Subscription.h"

#include <cstdint>

namespace stopgo::frame {
class LocalNotificationService;
}

namespace stopgo::features {

class DailyRewardsService;

// Keeps one daily reminder at 14:00 local time that a reward is waiting: refreshed whenever the
// calendar changes and when the game goes to the background. No reminder before the first level is
// won, for an empty table, or while the finished cycle has not started again.
class DailyRewardsNotificationService final : public frame::IDailyRewardsNotificationService,
                                              public platform::di::IDisposable {
public:
    static constexpr int NotificationId = 140001;
    static constexpr int NotificationHour = 14;
    static constexpr const char* NotificationTitle = "Collect your reward";
    static constexpr const char* NotificationBody = "Daily reward available";

    DailyRewardsNotificationService(DailyRewardsService& dailyRewardsService,
                                    frame::LocalNotificationService& localNotificationService);
    ~DailyRewardsNotificationService() override;

    void Init() override;
    void Refresh();
    // The first fire time after nowSeconds: 14:00 today when claimable is true, else 14:00
    // tomorrow, moved a day on when it is not after now.
    static std::int64_t NextFireTime(bool claimable, std::int64_t nowSeconds);

    void Dispose() override;

private:
    DailyRewardsService& _dailyRewardsService;
    frame::LocalNotificationService& _localNotificationService;
    platform::Subscription _rewardsUpdatedSubscription;
    platform::Subscription _appPauseSubscription;
    bool _isInitialized = false;
};

} // namespace stopgo::features
