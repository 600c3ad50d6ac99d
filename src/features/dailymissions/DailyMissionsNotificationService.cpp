/*
 * Keeps the scheduled evening reminders in step with the missions and reacts when the player opens
 * one. Mission changes, finished levels, pauses and focus changes lead to Refresh, which has the
 * planner compute the fire times and reschedules when they or the UTC offset changed. Query asks
 * which notification opened the game, and HandleOpened shows the missions screen for a new
 * reminder. The startup action from OnGameReady runs when no reminder took over.
 */
#include "features/dailymissions/DailyMissionsNotificationService.h"

#include "features/dailymissions/DailyMissionsLifecycleListener.h"
#include "features/dailymissions/DailyMissionsNotificationPlanner.h"
#include "features/dailymissions/DailyMissionsService.h"
#include "frame/hub/Hub.h"
#include "frame/notifications/LocalNotificationService.h"
#include "frame/records/DailyMissionsProgressData.h"
#include "frame/services/IUIService.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/DailyMissionsDayConfig.h"
#include "frame/staticdata/DailyMissionsSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "types/EScreenType.h"

namespace stopgo::features {

using Planner = DailyMissionsNotificationPlanner;
using Calendar = DailyMissionsCalendar;

DailyMissionsNotificationService::DailyMissionsNotificationService(
    DailyMissionsService& missions, frame::LocalNotificationService& notifications, frame::IUIService* ui,
    frame::ISaveRequestHandler* saveRequests)
    : _missions(missions), _notifications(notifications), _ui(ui), _save(saveRequests) {}

DailyMissionsNotificationService::~DailyMissionsNotificationService() {
    Dispose();
}

void DailyMissionsNotificationService::Init() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    _focused = true;
    _subscriptions += _missions.OnMissionsChanged().Add([this] { Refresh(); });
    _subscriptions += frame::Data::Hub::NormalLevelFinish.Subscribe([this] { Refresh(); });
    auto& listener = platform::GameObject::Create("DailyMissionsReminderListener")
                         .AddComponent<DailyMissionsLifecycleListener>();
    _subscriptions += listener.OnPause().Add([this](bool paused) { OnPause(paused); });
    _subscriptions += listener.OnFocus().Add([this](bool focused) { OnFocus(focused); });
    Refresh();
}

void DailyMissionsNotificationService::OnPause(bool paused) {
    _paused = paused;
    // Back in the foreground, a reminder may have brought the player here, so the query is started
    // before the plan is renewed.
    if (!InBackground()) {
        Query();
    }
    Refresh();
}

void DailyMissionsNotificationService::OnFocus(bool focused) {
    _focused = focused;
    if (!InBackground()) {
        Query();
    }
    Refresh();
}

void DailyMissionsNotificationService::CancelDelivered() {
    for (int i = 0; i < Planner::MaxPending; ++i) {
        _notifications.CancelDelivered(Planner::FirstNotificationId + i);
    }
}

void DailyMissionsNotificationService::Refresh() {
    // Refreshing the missions below can raise OnMissionsChanged, which calls this method again;
    // the flag ends such a nested call.
    if (!_initialized || _refreshing) {
        return;
    }
    _refreshing = true;
    // Clears the flag on every way out, including the early return for an unchanged plan.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{_refreshing};
    _missions.Refresh();
    const auto* record = _missions.ProgressData();
    bool unfinished = false;
    if (record) {
        for (const auto& mission : record->Missions) {
            unfinished |= !mission.Completed && !mission.Rewarded;
        }
    }
    if (InBackground() && !unfinished) {
        CancelDelivered();
    }
    const auto& settings = _missions.Settings();
    // A fire time is turned into its mission date first, as an evening time before the reset hour
    // belongs to the previous mission day.
    const auto hasMissions = [this, &settings](Calendar::LocalTime t) {
        const auto* day = _missions.GetDayForDate(Calendar::GetMissionDate(settings, t));
        return day && !day->InitialMissions.empty();
    };
    const auto plan = Planner::Plan(_missions.LocalNow(), Calendar::EveningSeconds(settings),
                                    _missions.IsInitialized() && _missions.IsUnlocked(), InBackground(),
                                    _notifications.NotificationsAllowed(), unfinished, hasMissions);
    const std::int64_t offset = Calendar::UtcOffsetNow();
    // A moved time zone reschedules even when the local times are the same.
    if (_scheduled && offset == _offset && *_scheduled == plan) {
        return;
    }
    // Clears the whole id range, because the new plan may be shorter than the old one. While
    // _scheduled holds no value this runs even for an empty plan.
    for (int i = 0; i < Planner::MaxPending; ++i) {
        _notifications.CancelScheduled(Planner::FirstNotificationId + i);
    }
    // Ids follow the position in the plan, not the day, so the same id can stand for another
    // evening after the next pass. The payload's date tells the reminders apart.
    for (std::size_t n = 0; n < plan.size(); ++n) {
        _notifications.ScheduleOnce(Planner::FirstNotificationId + static_cast<int>(n), Title, Body,
                                    Calendar::ToUnix(plan[n]), Planner::Payload(plan[n]));
    }
    _scheduled = plan;
    _offset = offset;
}

// If the game is in the background now, the action stays stored until a pause or focus change
// brings a query through.
void DailyMissionsNotificationService::OnGameReady(std::function<void()> startupAction) {
    _ready = true;
    _startup = std::move(startupAction);
    Query();
}

void DailyMissionsNotificationService::Query() {
    if (!_ready || _querying || InBackground()) {
        return;
    }
    // Pause and focus changes can arrive close together; the flag keeps them from starting a
    // second query while one is running.
    _querying = true;
    _routines.Start(_notifications.QueryOpenedNotification([this](std::optional<int> id, std::string data) {
        const bool opened = HandleOpened(id, data);
        _querying = false;
        CancelDelivered();
        // Taken out of the member before it runs, so a later query cannot run it again. When a
        // reminder opened the missions screen, the action is dropped.
        auto action = std::move(_startup);
        _startup = nullptr;
        if (!opened && action) {
            action();
        }
    }));
}

bool DailyMissionsNotificationService::HandleOpened(std::optional<int> id, const std::string& data) {
    if (!id || !Planner::IsReminder(*id, data)) {
        return false;
    }
    _missions.Refresh();
    auto* record = _missions.ProgressData();
    // The payload of the last opened reminder is kept in the progress record, so the same reminder
    // reported again does not open the screen twice. A false result lets the startup action run.
    if (!_missions.IsUnlocked() || !record || record->LastOpenedReminder == data) {
        return false;
    }
    record->LastOpenedReminder = data;
    if (_save) {
        _save->RequestSave();
    }
    if (_ui) {
        _ui->ShowScreen(types::EScreenType::DailyMissionsScreen);
    }
    return true;
}

// The callbacks capture this, so they must be gone before the object is. Reminders already
// scheduled stay in place.
void DailyMissionsNotificationService::Dispose() {
    _subscriptions.DisposeAll();
    _routines.StopAll();
}

} // namespace stopgo::features
