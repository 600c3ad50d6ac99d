#pragma once

#include "features/dailymissions/DailyMissionsCalendar.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::features {

// When the evening reminders of the coming days fire: one a day for up to 14 days, each at the
// evening time, only on days that have missions, and today only while missions are unfinished.
class DailyMissionsNotificationPlanner {
public:
    using LocalTime = DailyMissionsCalendar::LocalTime;
    static constexpr int MaxPending = 14;
    static constexpr int FirstNotificationId = 140200;
    static constexpr const char* PayloadPrefix = "daily_missions:";

    // Local fire times in time order; none unless unlocked, in the background and allowed.
    static std::vector<LocalTime> Plan(LocalTime now, std::int64_t eveningSeconds, bool unlocked,
                                       bool inBackground, bool notificationsAllowed,
                                       bool hasUnfinishedMissions,
                                       const std::function<bool(LocalTime)>& hasMissions);

    // "daily_missions:yyyy-MM-dd" for the reminder firing at local.
    static std::string Payload(LocalTime local);
    // Whether id and data are one of these reminders: an id of the reserved range and the exact
    // payload form (prefix and a real date, nothing else), since the data comes from outside.
    static bool IsReminder(int id, std::string_view data);
};

} // namespace stopgo::features
