#pragma once

namespace stopgo::platform {

// The player's answer to "may this game post notifications?".
enum class NotificationPermission {
    NotDetermined = 0, // not asked yet, or the request has not been answered
    Allowed = 1,
    Denied = 2,
};

} // namespace stopgo::platform
