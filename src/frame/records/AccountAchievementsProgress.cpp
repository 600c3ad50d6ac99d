/*
 * Finds an achievement by a linear scan and adds a default entry on a miss, so even a lookup can
 * grow the list.
 */
#include "frame/records/AccountAchievementsProgress.h"

namespace stopgo::frame::Data::Progress {

AchievementEntry& AccountAchievementsProgress::GetAchievementEntry(std::string_view id) {
    for (auto& entry : Achievements) {
        if (entry.Id == id) {
            return entry;
        }
    }
    AchievementEntry& added = Achievements.emplace_back();
    added.Id = std::string(id);
    return added;
}

} // namespace stopgo::frame::Data::Progress
