#pragma once

#include "platform/sdk/notifications/LocalNotification.h"
#include "platform/sdk/notifications/NotificationChannel.h"

#include <string>
#include <vector>

namespace stopgo::platform {

// notifications.json in the data folder: what the device keeps for the game between runs.
struct NotificationsRecord {
    std::string permission = "notDetermined"; // "allowed", "denied" or "notDetermined"
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled; // by id
    std::vector<LocalNotification> delivered; // in the shade, oldest first

    template <class V> void Fields(V& v) {
        v("permission", permission);
        v("channels", channels);
        v("scheduled", scheduled);
        v("delivered", delivered);
    }
};

} // namespace stopgo::platform
