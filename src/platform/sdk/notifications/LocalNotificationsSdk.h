#pragma once

#include "platform/json/Json.h"
#include "platform/rx/CallbackList.h"
#include "platform/sdk/notifications/INotificationsSdk.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace stopgo::platform {

// The device's notification centre on the desktop: what is scheduled and delivered lives in
// <dataDir>/notifications.json (in memory without Open), answers come from the "notifications"
// section of the developer settings (see NotificationsSettings; by default the player allows
// notifications and nothing opened the game), one frame later by default. A notification falls
// due on the game's clock: one that fell due while the game was closed is found in the shade at
// the next Open; one that falls due while it runs is not shown (the game is in the foreground)
// unless it asks to be. The state is class-level, as the device's centre is one per process; the
// object is only the interface's face. Main thread only.
class LocalNotificationsSdk final : public INotificationsSdk {
public:
    static constexpr const char* kFileName = "notifications.json";

    static LocalNotificationsSdk& Instance();
    // Keeps the centre in <dataDir>/notifications.json from now on and moves what fell due while the
    // game was closed to the shade (a repeating one stays scheduled at its next time).
    static void Open(const std::filesystem::path& dataDir);
    // Once a frame (the engine's frame calls it): re-reads the developer settings when due, lets due
    // notifications pass and runs the answers due this frame.
    static void Tick();
    static std::size_t PendingAnswers();

    // What the centre holds now (developer tools and tests).
    static std::vector<LocalNotification> ScheduledNotifications();
    static std::vector<LocalNotification> DeliveredNotifications();
    static std::optional<NotificationChannel> Channel(std::string_view id);
    // Class-level events for the runner's status lines: a notification scheduled, and an id whose
    // scheduled notification was cancelled.
    static CallbackList<const LocalNotification&>& OnScheduled();
    static CallbackList<int>& OnCancelled();

    // The "opened" entry of the notifications section: an object with an integer "id" in int's range
    // and an optional string "data", nothing else. Absent or null is none; anything else is none too,
    // with an error line, so a half-right entry never opens a screen by accident.
    static std::optional<OpenedNotification> ReadOpened(const Json& section);

    void Initialize(const NotificationChannel& defaultChannel) override;
    void RequestPermission(PermissionCallback callback) override;
    NotificationPermission Permission() const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    bool Schedule(const LocalNotification& notification) override;
    void CancelScheduled(int id) override;
    void CancelDelivered(int id) override;
    void QueryLastRespondedNotification(OpenedCallback callback) override;
};

} // namespace stopgo::platform
