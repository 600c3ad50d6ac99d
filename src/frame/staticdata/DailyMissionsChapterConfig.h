#pragma once

#include "frame/staticdata/DailyMissionsDayConfig.h"
#include "frame/staticdata/DailyMissionsRewardType.h"
#include "types/CharacterData.h"

#include <optional>
#include <string>
#include <vector>

namespace stopgo::frame {

// One chapter of the daily missions: its days and the reward for enough claims.
struct DailyMissionsChapterConfig {
    std::string ChapterId;
    int MissionsRequired = 6; // claims needed for the chapter reward
    bool Repeatable = false;
    std::vector<std::optional<DailyMissionsDayConfig>> Days; // empty entries (null) are skipped
    DailyMissionsRewardType RewardType = DailyMissionsRewardType::Character;
    types::CharacterData
        RewardCharacter;   // a Character chapter's skin, named by Id; completed from the catalogue
    int RewardSoft = 1200; // coins of a chest that finds no skin

    bool HasCharacterReward() const { return RewardType == DailyMissionsRewardType::Character; }

    bool operator==(const DailyMissionsChapterConfig&) const = default;

    template <class V> void Fields(V& v) {
        v("_chapterId", ChapterId);
        v("_missionsRequired", MissionsRequired);
        v("_repeatable", Repeatable);
        v("_days", Days);
        v("_rewardType", RewardType);
        v("_rewardCharacter", RewardCharacter);
        v("_rewardSoft", RewardSoft);
    }
};

} // namespace stopgo::frame
