/*
 * Works out the reminders' fire times and writes and checks their payloads, using the calendar's
 * arithmetic and keeping no state.
 */
#include "features/dailymissions/DailyMissionsNotificationPlanner.h"

namespace stopgo::features {

using Calendar = DailyMissionsCalendar;

std::vector<DailyMissionsNotificationPlanner::LocalTime> DailyMissionsNotificationPlanner::Plan(
    LocalTime now, std::int64_t eveningSeconds, bool unlocked, bool inBackground, bool notificationsAllowed,
    bool hasUnfinishedMissions, const std::function<bool(LocalTime)>& hasMissions) {
    std::vector<LocalTime> plan;
    if (!unlocked || !inBackground || !notificationsAllowed) {
        return plan;
    }
    const Calendar::Date today = Calendar::DateOf(now);
    for (int i = 0; i < MaxPending; ++i) {
        const LocalTime t = Calendar::StartOf(today + i) + eveningSeconds;
        // An evening that has come already is skipped: at 21:00 with reminders at 20:00 the first
        // candidate is tomorrow's, and at most 13 remain.
        if (t <= now) {
            continue;
        }
        // Today depends on the missions' progress, later days on whether they have missions; an
        // empty hasMissions leaves the later days out.
        const bool take = i == 0 ? hasUnfinishedMissions : (hasMissions && hasMissions(t));
        if (take) {
            plan.push_back(t);
        }
    }
    return plan;
}

std::string DailyMissionsNotificationPlanner::Payload(LocalTime local) {
    return std::string(PayloadPrefix) + Calendar::FormatDate(Calendar::DateOf(local));
}

bool DailyMissionsNotificationPlanner::IsReminder(int id, std::string_view data) {
    if (id < FirstNotificationId || id >= FirstNotificationId + MaxPending) {
        return false;
    }
    const std::string_view prefix = PayloadPrefix;
    // A bare prefix is rejected too, since a date must follow.
    if (data.size() <= prefix.size() || data.substr(0, prefix.size()) != prefix) {
        return false;
    }
    return Calendar::ParseDate(data.substr(prefix.size())).has_value();
}

} // namespace stopgo::features
