#pragma once

#include "frame/records/DailyMissionType.h"
#include "types/CharacterRarity.h"

#include <string>

namespace stopgo::frame {

// One mission of the daily-missions configuration. Usable (ever issued) only when MissionId is set,
// Target > 0 and RewardSoft >= 0.
struct DailyMissionConfig {
    std::string MissionId;
    Data::Progress::DailyMissionType MissionType = Data::Progress::DailyMissionType::CompleteLevels;
    int Target = 1;
    int RewardSoft = 75;                                            // coins
    types::CharacterRarity Rarity = types::CharacterRarity::Common; // for CompleteLevelsWithRarity
    std::string Description; // format text: {0} = target, {1} = rarity text

    bool IsUsable() const { return !MissionId.empty() && Target > 0 && RewardSoft >= 0; }

    bool operator==(const DailyMissionConfig&) const = default;

    template <class V> void Fields(V& v) {
        v("_missionId", MissionId);
        v("_missionType", MissionType);
        v("_target", Target);
        v("_rewardSoft", RewardSoft);
        v("_rarity", Rarity);
        v("_description", Description);
    }
};

} // namespace stopgo::frame
