/*
 * Turns the game's reminder calls into notification records for the SDK, with Init run first so
 * that the channels are registered before anything is scheduled on them. A one-off reminder picks
 * its channel by the local hour, while a daily one stays on the main channel. The query for the
 * opened notification joins an SDK callback to a routine: the callback fills a shared record, and
 * the routine looks at it once a frame.
 */
#include "frame/notifications/LocalNotificationService.h"

#include "platform/core/Clock.h"
#include "platform/sdk/notifications/INotificationsSdk.h"

#include <memory>

namespace stopgo::frame {

namespace {
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

// Owned jointly by the SDK callback and the waiting routine, so it stays valid whichever of them
// ends first, and an answer that comes before the routine runs is kept.
struct QueryAnswer {
    bool answered = false;
    bool ok = false;
    std::optional<platform::OpenedNotification> opened;
};

// Both parameters are taken by value: a coroutine keeps its own copies across its waits, where
// references could outlive what they refer to.
platform::Routine WaitForAnswer(std::shared_ptr<QueryAnswer> answer,
                                LocalNotificationService::OpenedCallback completed) {
    while (!answer->answered) {
        co_await platform::NextFrame{};
    }
    if (completed) {
        if (answer->ok && answer->opened) {
            completed(answer->opened->id, answer->opened->data);
        } else {
            completed(std::nullopt, std::string());
        }
    }
}
} // namespace

LocalNotificationService::LocalNotificationService(platform::INotificationsSdk& sdk) : _sdk(sdk) {}

void LocalNotificationService::Init() {
    // The usual way out, since the other operations call Init each time; the permission is thus
    // requested once per object.
    if (_isInitialized) {
        return;
    }
    platform::NotificationChannel main;
    main.id = ChannelId;
    main.name = ChannelName;
    main.description = ChannelDescription;
    _sdk.Initialize(main);
    _sdk.RequestPermission({});
    platform::NotificationChannel quiet;
    quiet.id = QuietChannelId;
    quiet.name = QuietChannelName;
    quiet.description = QuietChannelDescription;
    quiet.importance = 2;
    quiet.canBypassDnd = false;
    quiet.enableVibration = false;
    _sdk.RegisterChannel(quiet);
    _isInitialized = true;
}

bool LocalNotificationService::NotificationsAllowed() const {
    return _sdk.Permission() == platform::NotificationPermission::Allowed;
}

// Not a coroutine itself: Init and the query run during this call, and only the waiting is left to
// the returned routine.
platform::Routine LocalNotificationService::QueryOpenedNotification(OpenedCallback completed) {
    Init();
    auto answer = std::make_shared<QueryAnswer>();
    _sdk.QueryLastRespondedNotification(
        [answer](bool ok, std::optional<platform::OpenedNotification> opened) {
            answer->ok = ok;
            answer->opened = std::move(opened);
            answer->answered = true;
        });
    return WaitForAnswer(answer, std::move(completed));
}

// The range crosses midnight, so the bounds are joined with "or": 23 passes the first test, 3 the
// second, and 8 and 21 pass neither.
bool LocalNotificationService::IsQuietHour(int hour) {
    return hour >= QuietHoursStart || hour < QuietHoursEnd;
}

void LocalNotificationService::ScheduleOnce(int id, const std::string& title, const std::string& body,
                                            std::int64_t fireTime, const std::string& data) {
    Init();
    platform::LocalNotification notification;
    notification.id = id;
    notification.title = title;
    notification.text = body;
    notification.fireTime = fireTime;
    notification.smallIcon = SmallIconId;
    notification.largeIcon = LargeIconId;
    notification.intentData = data;
    // The hour is that of the fire time, not of the moment of scheduling: a reminder set at noon
    // for 22:30 gives 22 and goes to the quiet channel, one for 21:59 gives 21 and stays on the
    // main one.
    notification.channel =
        IsQuietHour(platform::Clock::ToLocal(fireTime).tm_hour) ? QuietChannelId : ChannelId;
    _sdk.Schedule(notification);
}

void LocalNotificationService::ScheduleDaily(int id, const std::string& title, const std::string& body,
                                             std::int64_t fireTime) {
    Init();
    platform::LocalNotification notification;
    notification.id = id;
    notification.title = title;
    notification.text = body;
    notification.fireTime = fireTime;
    notification.repeatSeconds = kDaySeconds;
    notification.smallIcon = SmallIconId;
    notification.largeIcon = LargeIconId;
    notification.channel = ChannelId;
    _sdk.Schedule(notification);
}

void LocalNotificationService::CancelScheduled(int id) {
    Init();
    _sdk.CancelScheduled(id);
}

void LocalNotificationService::CancelDelivered(int id) {
    Init();
    _sdk.CancelDelivered(id);
}

void LocalNotificationService::Cancel(int id) {
    CancelScheduled(id);
    CancelDelivered(id);
}

} // namespace stopgo::frame
