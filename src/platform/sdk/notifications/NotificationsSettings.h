#pragma once

#include <string>

namespace stopgo::platform {

// The "notifications" section of the developer settings:
//     "notifications": {"permission": "allowed", "latencyFrames": 1, "failQuery": false,
//                       "opened": {"id": 140200, "data": "daily_missions:2027-01-04"}}
// "permission" is the player's answer to the request ("allowed" or "denied"); "opened" is the
// notification that opened the game (absent or null: none), read strictly by
// LocalNotificationsSdk::ReadOpened, so a half-right entry opens nothing.
struct NotificationsSettings {
    std::string permission = "allowed";
    int latencyFrames = 1;  // every answer comes this many frames after the call (at least 1)
    bool failQuery = false; // the query for the opening notification fails

    template <class V> void Fields(V& v) {
        v("permission", permission);
        v("latencyFrames", latencyFrames);
        v("failQuery", failQuery);
    }
};

} // namespace stopgo::platform
