#pragma once

#include <string>

namespace stopgo::platform {

// A channel notifications are posted on, as the device's settings list them: the player can mute
// one channel and keep the other.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;        // 1 (min) to 4 (high); 2 is "low": no sound
    bool canBypassDnd = false; // may sound while the device is on do-not-disturb
    bool enableVibration = true;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("description", description);
        v("importance", importance);
        v("canBypassDnd", canBypassDnd);
        v("enableVibration", enableVibration);
    }
};

} // namespace stopgo::platform
