#pragma once

#include <cstdint>
#include <string>

namespace stopgo::platform {

// One scheduled (or delivered) notification under its explicit id.
struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;      // Unix seconds
    std::int64_t repeatSeconds = 0; // 0: once; else shown again every repeatSeconds
    std::string smallIcon;
    std::string largeIcon;
    bool autoCancel = true;        // dismissed when tapped
    bool showInForeground = false; // shown while the game is open
    std::string intentData;        // handed back when the player opens the game from it

    template <class V> void Fields(V& v) {
        v("id", id);
        v("channel", channel);
        v("title", title);
        v("text", text);
        v("fireTime", fireTime);
        v("repeatSeconds", repeatSeconds);
        v("smallIcon", smallIcon);
        v("largeIcon", largeIcon);
        v("autoCancel", autoCancel);
        v("showInForeground", showInForeground);
        v("intentData", intentData);
    }
};

} // namespace stopgo::platform
