/*
 * Holds the state of the daily missions without any rules for changing it: members are public and
 * start empty, zero or false. Comparison covers every member, down to the nested missions and
 * pending rewards. Fields hands a visitor each member's name and a reference to it, so one list
 * can serve both reading and writing.
 */
#pragma once

#include "frame/records/DailyMissionInstanceData.h"
#include "frame/records/DailyMissionsChapterRewardData.h"

#include <string>
#include <vector>

namespace stopgo::frame::Data::Progress {

// The daily missions' progress: the chapter, the issued set and the rewards waiting to be shown.
// Dates are "yyyy-MM-dd" texts; ids are 32 lower-case hex digits.
struct DailyMissionsProgressData {
    bool HasOpenedScreen = false;
    std::string ChapterId;
    int ChapterMissionsCompleted = 0;
    int ChapterRewardCycle = 0;
    std::vector<std::string> ClaimedChapterIds;
    std::string MissionDate;
    std::string DayCycleChapterId;
    std::string DayCycleStartDate;
    std::string IssuedChapterId;
    std::string SetInstanceId;
    int FreeRerollsUsed = 0;
    std::vector<DailyMissionInstanceData> Missions;
    std::vector<DailyMissionsChapterRewardData> PendingChapterRewards; // oldest first
    std::string LastOpenedReminder;

    // Vectors compare element by element, so the same missions in another order make the records
    // unequal.
    bool operator==(const DailyMissionsProgressData&) const = default;

    // A new member needs its own line here; the defaulted comparison picks it up unaided, but a
    // visitor would not see it.
    template <class V> void Fields(V& v) {
        v("HasOpenedScreen", HasOpenedScreen);
        v("ChapterId", ChapterId);
        v("ChapterMissionsCompleted", ChapterMissionsCompleted);
        v("ChapterRewardCycle", ChapterRewardCycle);
        v("ClaimedChapterIds", ClaimedChapterIds);
        v("MissionDate", MissionDate);
        v("DayCycleChapterId", DayCycleChapterId);
        v("DayCycleStartDate", DayCycleStartDate);
        v("IssuedChapterId", IssuedChapterId);
        v("SetInstanceId", SetInstanceId);
        v("FreeRerollsUsed", FreeRerollsUsed);
        v("Missions", Missions);
        v("PendingChapterRewards", PendingChapterRewards);
        v("LastOpenedReminder", LastOpenedReminder);
    }
};

} // namespace stopgo::frame::Data::Progress
