#pragma once

#include "frame/staticdata/DailyMissionConfig.h"
#include "frame/staticdata/LegacyDayOfWeek.h"

#include <vector>

namespace stopgo::frame {

// One mission day of a chapter: the set it starts with and its reroll pool.
struct DailyMissionsDayConfig {
    LegacyDayOfWeek DayOfWeek = LegacyDayOfWeek::Sunday; // only for migrating older saves
    std::vector<DailyMissionConfig> InitialMissions;     // in order; their count is the day's slots
    std::vector<DailyMissionConfig> Missions;            // the reroll pool
    bool IncludeInitialMissionsInRerollPool = false;

    bool operator==(const DailyMissionsDayConfig&) const = default;

    template <class V> void Fields(V& v) {
        v("_dayOfWeek", DayOfWeek);
        v("_initialMissions", InitialMissions);
        v("_missions", Missions);
        v("_includeInitialMissionsInRerollPool", IncludeInitialMissionsInRerollPool);
    }
};

} // namespace stopgo::frame
