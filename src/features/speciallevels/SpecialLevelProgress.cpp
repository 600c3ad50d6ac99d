/*
 * Turns a count of finished levels into unlocks by walking the threshold list, and touches the
 * saved values only through the accessors it is given, which lets bonus and challenge levels share
 * the code.
 */
#include "features/speciallevels/SpecialLevelProgress.h"

#include "platform/core/Log.h"

#include <string>

namespace stopgo::features {

void SpecialLevelProgress::Unlock(const std::vector<int>& levels, const SpecialLevelValues& values,
                                  int existingCount, int finishedLevels, bool isLevelFinish) {
    int earned = 0;
    // The walk stops at the first threshold above the count: with 5, 15, 25 and 17 finished
    // levels, 2 are earned. A list out of order, such as 5, 30, 10, earns just 1 at 12.
    while (earned < static_cast<int>(levels.size()) && levels[static_cast<std::size_t>(earned)] <= finishedLevels) {
        ++earned;
    }
    const int unlocked = values.unlocked();
    if (earned == 0) {
        earned = unlocked; // no threshold reached yet: nothing changes
    }
    if (earned > unlocked) {
        values.setUnlocked(earned);
        values.setBadge(true);
        if (isLevelFinish) {
            values.setAnnounce(true);
        }
        return;
    }
    if (!isLevelFinish) {
        return;
    }
    if (unlocked >= existingCount && values.played() < existingCount) {
        // The remainder test below calls back(), which is undefined on an empty vector.
        if (levels.empty()) {
            platform::Log::Error("[SpecialLevelProgress] no " + std::string(values.kind) +
                                 " thresholds; the reminder badge is not raised");
            return;
        }
        // A negative difference counts as well: C++'s remainder keeps the sign, so test against 0.
        if ((static_cast<long long>(finishedLevels) - levels.back()) % 10 == 0) {
            values.setBadge(true);
        }
    }
}

int SpecialLevelProgress::NextThreshold(const std::vector<int>& levels, int played) {
    if (played >= 0 && played < static_cast<int>(levels.size())) {
        return levels[static_cast<std::size_t>(played)];
    }
    return -1;
}

} // namespace stopgo::features
