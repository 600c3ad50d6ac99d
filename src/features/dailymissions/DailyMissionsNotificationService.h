#pragma once

#include "features/dailymissions/DailyMissionsCalendar.h"
#include "frame/services/IDailyMissionsNotificationService.h"
#include "platform/di/IDisposable.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/Subscription.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stopgo::frame {
class ILocalNotificationService;
class ISaveRequestHandler;
class IUIService;
class LocalNotificationService;
} // namespace stopgo::frame

namespace stopgo::features {

class DailyMissionsService;

// The evening reminders that missions can still be done: planned for the coming 14 days while the
// game is in the background, cancelled when it comes to the front. A game opened by tapping one
// opens the missions screen (once per reminder) instead of running the start-up action.
class DailyMissionsNotificationService final : public frame::IDailyMissionsNotificationService,
                                               public platform::di::IDisposable {
public:
    static constexpr const char* Title = "Missions are still available";
    static constexpr const char* Body = "Watch ads to complete your remaining missions before the day ends.";

    // ui and saveRequests may be null.
    DailyMissionsNotificationService(DailyMissionsService& missions,
                                     frame::LocalNotificationService& notifications, frame::IUIService* ui,
                                     frame::ISaveRequestHandler* saveRequests);
    ~DailyMissionsNotificationService() override;

    void Init() override;
    void OnGameReady(std::function<void()> startupAction) override;
    void Refresh();
    // The application's lifecycle, as the listener reports it.
    void OnPause(bool paused);
    void OnFocus(bool focused);

    void Dispose() override;

private:
    bool InBackground() const { return _paused || !_focused; }
    void Query();
    bool HandleOpened(std::optional<int> id, const std::string& data);
    void CancelDelivered();

    DailyMissionsService& _missions;
    frame::LocalNotificationService& _notifications;
    frame::IUIService* _ui;
    frame::ISaveRequestHandler* _save;
    platform::SubscriptionBag _subscriptions;
    std::optional<std::vector<DailyMissionsCalendar::LocalTime>> _scheduled;
    std::int64_t _offset = 0;
    bool _paused = false;
    bool _focused = true;
    bool _ready = false;
    bool _refreshing = false;
    bool _querying = false;
    bool _initialized = false;
    std::function<void()> _startup;
    platform::RoutineRunner _routines{"DailyMissionsNotificationService"};
};

} // namespace stopgo::features
