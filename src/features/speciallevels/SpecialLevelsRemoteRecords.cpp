/*
 * Looks up a challenge level's reward with both bounds checked, so index 3 in a table of three
 * pays 0 instead of reading past the end.
 */
#include "features/speciallevels/SpecialLevelsRemoteRecords.h"

#include "platform/core/Log.h"

#include <string>

namespace stopgo::features {

int ChallengeLevelsRewards::RewardAt(int index) const {
    if (index < 0 || index >= Count()) {
        platform::Log::Error("[ChallengeLevelsRewards] no reward for challenge level index " + std::to_string(index) +
                             " (the table has " + std::to_string(Count()) + "); it pays 0");
        return 0;
    }
    return Rewards[static_cast<std::size_t>(index)];
}

} // namespace stopgo::features
