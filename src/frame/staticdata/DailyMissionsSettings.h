#pragma once

#include "frame/staticdata/DailyMissionConfig.h"
#include "frame/staticdata/DailyMissionsChapterConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace stopgo::frame {

// The daily missions' configuration: the mission catalogue, the chapters in play order, the local
// times of day at which a mission day and its evening begin, and the ad placements of the feature.
struct DailyMissionsSettings {
    std::vector<DailyMissionConfig> Missions;                        // the catalogue; no operation reads it
    std::vector<std::optional<DailyMissionsChapterConfig>> Chapters; // empty entries (null) are skipped
    int ResetHourLocal = 0;
    int ResetMinuteLocal = 0;
    int EveningHourLocal = 20;
    int EveningMinuteLocal = 0;
    int FreeRerollsPerDay = 1;
    std::string RerollPlacement = "daily_missions_reroll";
    std::string CompletePlacement = "daily_missions_complete";
    std::string RefreshPlacement = "daily_missions_refresh";

    bool operator==(const DailyMissionsSettings&) const = default;

    template <class V> void Fields(V& v) {
        v("_missions", Missions);
        v("_chapters", Chapters);
        v("_resetHourLocal", ResetHourLocal);
        v("_resetMinuteLocal", ResetMinuteLocal);
        v("_eveningHourLocal", EveningHourLocal);
        v("_eveningMinuteLocal", EveningMinuteLocal);
        v("_freeRerollsPerDay", FreeRerollsPerDay);
        v("_rerollPlacement", RerollPlacement);
        v("_completePlacement", CompletePlacement);
        v("_refreshPlacement", RefreshPlacement);
    }
};

} // namespace stopgo::frame
