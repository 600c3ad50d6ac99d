#pragma once

#include <string>

namespace stopgo::platform {

// The notification the player tapped to open (or resume) the game: its id and intent data.
struct OpenedNotification {
    int id = 0;
    std::string data;

    bool operator==(const OpenedNotification&) const = default;
};

} // namespace stopgo::platform
