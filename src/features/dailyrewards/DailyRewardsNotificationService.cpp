/*
 * Schedules a single local notification from the state of the rewards calendar. Init subscribes to
 * calendar changes and to application pauses, and both lead to Refresh, which cancels the old
 * reminder and decides anew whether and when one is due. NextFireTime does the date arithmetic and
 * depends only on its arguments and the device's time zone.
 */
#include "features/dailyrewards/DailyRewardsNotificationService.h"

#include "features/dailyrewards/DailyRewardsService.h"
#include "frame/notifications/LocalNotificationService.h"
#include "frame/records/DailyRewardsProgressData.h"
#include "frame/state/GameValues.h"
#include "platform/core/Clock.h"
#include "platform/scene/GameObject.h"
#include "toolkit/components/ApplicationPauseListener.h"

namespace stopgo::features {

using platform::Clock;

DailyRewardsNotificationService::DailyRewardsNotificationService(
    DailyRewardsService& dailyRewardsService, frame::LocalNotificationService& localNotificationService)
    : _dailyRewardsService(dailyRewardsService), _localNotificationService(localNotificationService) {}

// The callbacks capture this, so they must be disconnected before the object goes.
DailyRewardsNotificationService::~DailyRewardsNotificationService() {
    Dispose();
}

void DailyRewardsNotificationService::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _rewardsUpdatedSubscription = _dailyRewardsService.OnRewardsUpdated().Add([this] { Refresh(); });
    auto& listener = platform::GameObject::Create("DailyRewardsReminderPauseListener")
                         .AddComponent<toolkit::ApplicationPauseListener>();
    // Only the move to the background counts here; the calendar itself handles the resume and
    // reports it through OnRewardsUpdated.
    _appPauseSubscription = listener.OnPause().Add([this](bool paused) {
        if (paused) {
            Refresh();
        }
    });
    // Sets the first reminder at once, since an update raised before the subscription above would
    // have been missed.
    Refresh();
}

void DailyRewardsNotificationService::Refresh() {
    // Cancelled before the conditions are read, so the early return below leaves no outdated
    // reminder behind.
    _localNotificationService.Cancel(NotificationId);
    const auto& progress = _dailyRewardsService.ProgressData();
    const bool claimable = _dailyRewardsService.CanClaimReward();
    // Keeps the reminder alive after today's claim, including the claim that ends a cycle: the
    // next one starts tomorrow, so tomorrow has a reward even though claimable is false now.
    const bool claimedToday =
        progress.LastClaimTime >= 1 && DailyRewardsService::IsToday(progress.LastClaimTime);
    if (frame::Data::GameValues::CurrentLevel() <= 0 || _dailyRewardsService.RewardsCount() <= 0 ||
        !(claimable || claimedToday)) {
        return;
    }
    _localNotificationService.ScheduleDaily(NotificationId, NotificationTitle, NotificationBody,
                                            NextFireTime(claimable, Clock::UtcNowSeconds()));
}

std::int64_t DailyRewardsNotificationService::NextFireTime(bool claimable, std::int64_t nowSeconds) {
    std::tm local = Clock::ToLocal(nowSeconds);
    // May go past the end of the month, such as 32 January, and relies on FromLocal to carry it
    // into the next one.
    local.tm_mday += claimable ? 0 : 1;
    local.tm_hour = NotificationHour;
    local.tm_min = 0;
    local.tm_sec = 0;
    std::int64_t fire = Clock::FromLocal(local);
    // With a reward waiting at 10:00 the result is 14:00 today; at 15:00, or at exactly 14:00,
    // that time is no longer ahead, so it becomes 14:00 tomorrow.
    if (fire <= nowSeconds) {
        local = Clock::ToLocal(fire);
        local.tm_mday += 1;
        fire = Clock::FromLocal(local);
    }
    return fire;
}

void DailyRewardsNotificationService::Dispose() {
    _rewardsUpdatedSubscription.Dispose();
    _appPauseSubscription.Dispose();
}

} // namespace stopgo::features
