#pragma once

#include "frame/notifications/ILocalNotificationService.h"
#include "platform/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace stopgo::platform {
class INotificationsSdk;
}

namespace stopgo::frame {

// The game's one door to the device's local notifications. The feature services schedule their
// reminders here by numeric id; a one-off reminder due at night goes to the quiet channel, so it
// arrives without sound. Every operation but NotificationsAllowed initialises the service first, so
// it works before the start-up sequence has reached it. Main thread only.
class LocalNotificationService : public ILocalNotificationService {
public:
    static constexpr const char* ChannelId = "main_notifications";
    static constexpr const char* ChannelName = "Main Notifications";
    static constexpr const char* ChannelDescription = "Main Notifications";
    static constexpr const char* QuietChannelId = "quiet_notifications";
    static constexpr const char* QuietChannelName = "Quiet notifications";
    static constexpr const char* QuietChannelDescription =
        "Notifications delivered without sound from 22:00 to 08:00";
    static constexpr const char* SmallIconId = "icon_0";
    static constexpr const char* LargeIconId = "icon_1";
    static constexpr int QuietHoursStart = 22;
    static constexpr int QuietHoursEnd = 8;

    // id, or none when the query failed or nothing opened the game; data is empty then.
    using OpenedCallback = std::function<void(std::optional<int> id, std::string data)>;

    explicit LocalNotificationService(platform::INotificationsSdk& sdk);

    // Once: the main channel, the permission request, the quiet channel. Later calls do nothing.
    void Init() override;

    virtual bool NotificationsAllowed() const;
    // A routine the caller runs: asks the device which notification opened the game, waits for the
    // answer frame by frame, then calls completed once.
    virtual platform::Routine QueryOpenedNotification(OpenedCallback completed);
    // One notification at fireTime (Unix seconds), carrying data; on the quiet channel when its
    // local hour is in the quiet hours.
    virtual void ScheduleOnce(int id, const std::string& title, const std::string& body,
                              std::int64_t fireTime, const std::string& data);
    virtual void CancelScheduled(int id);
    virtual void CancelDelivered(int id);

    // First at fireTime, then every day at the same time, on the main channel.
    void ScheduleDaily(int id, const std::string& title, const std::string& body, std::int64_t fireTime);
    // The scheduled and the delivered notification of the id.
    void Cancel(int id);

    // Whether a local hour (0 to 23) lies in the quiet hours, 22:00 to 07:59.
    static bool IsQuietHour(int hour);

private:
    platform::INotificationsSdk& _sdk;
    bool _isInitialized = false;
};

} // namespace stopgo::frame
