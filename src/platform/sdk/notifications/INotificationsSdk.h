#pragma once

#include "platform/sdk/notifications/LocalNotification.h"
#include "platform/sdk/notifications/NotificationChannel.h"
#include "platform/sdk/notifications/NotificationPermission.h"
#include "platform/sdk/notifications/OpenedNotification.h"

#include <functional>
#include <optional>

namespace stopgo::platform {

// The device's local notifications, as the game drives them: a notification centre with
// channels, the player's permission, notifications scheduled under explicit ids, and the question
// which notification opened the game. Answers come on later frames, never inside the call.
class INotificationsSdk {
public:
    using PermissionCallback = std::function<void(NotificationPermission)>;
    // ok false: the query failed; otherwise the opening notification, if any.
    using OpenedCallback = std::function<void(bool ok, std::optional<OpenedNotification>)>;

    virtual ~INotificationsSdk() = default;

    // Sets up the centre with its default channel.
    virtual void Initialize(const NotificationChannel& defaultChannel) = 0;
    virtual void RequestPermission(PermissionCallback callback) = 0;
    virtual NotificationPermission Permission() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Replaces a notification scheduled under the same id. False (logged) for a channel that is not
    // registered or before Initialize.
    virtual bool Schedule(const LocalNotification& notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDelivered(int id) = 0;
    virtual void QueryLastRespondedNotification(OpenedCallback callback) = 0;
};

} // namespace stopgo::platform
