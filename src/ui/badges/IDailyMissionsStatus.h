#pragma once

#include "platform/rx/CallbackList.h"

namespace stopgo::ui {

// What the tab bar and the daily-missions badge need of the daily missions: whether they are open
// to the player, and whether something waits there. Resolved optionally: without it the tab is
// locked and the badge stays hidden.
class IDailyMissionsStatus {
public:
    virtual ~IDailyMissionsStatus() = default;
    // Daily missions open once the current level is above 1 (level 2 finished).
    virtual bool IsUnlocked() const = 0;
    virtual bool HasUnseenUnlock() const = 0;
    virtual bool HasUnclaimedRewards() const = 0;
    // Raised whenever any of the above may have changed.
    virtual platform::CallbackList<>& OnMissionsChanged() = 0;
};

} // namespace stopgo::ui
