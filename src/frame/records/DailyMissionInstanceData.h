#pragma once

#include "frame/records/DailyMissionType.h"
#include "types/CharacterRarity.h"

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::frame {
struct DailyMissionConfig;
}

namespace stopgo::frame::Data::Progress {

// One issued daily mission and its progress.
struct DailyMissionInstanceData {
    std::string InstanceId; // 32 lower-case hex digits
    std::string MissionId;
    DailyMissionType MissionType = DailyMissionType::CompleteLevels;
    types::CharacterRarity Rarity = types::CharacterRarity::Common;
    int Target = 0;
    int Progress = 0;
    int RewardSoft = 0;      // coins
    std::string Description; // format text: {0} = Target, {1} = rarity text
    bool Completed = false;
    bool Rewarded = false;

    // A fresh instance of the configured mission with a new InstanceId (from a generator seeded by the
    // game's clock, apart from the game's random source); progress 0, not completed, not rewarded.
    static DailyMissionInstanceData Create(const DailyMissionConfig& config);

    // Description with {0} = Target and {1} = rarityText, or the rarity's name ("Rare") without one.
    // A malformed format text is logged and returned as it is.
    std::string GetDescription(std::optional<std::string_view> rarityText = std::nullopt) const;

    bool operator==(const DailyMissionInstanceData&) const = default;

    template <class V> void Fields(V& v) {
        v("InstanceId", InstanceId);
        v("MissionId", MissionId);
        v("MissionType", MissionType);
        v("Rarity", Rarity);
        v("Target", Target);
        v("Progress", Progress);
        v("RewardSoft", RewardSoft);
        v("Description", Description);
        v("Completed", Completed);
        v("Rewarded", Rewarded);
    }
};

} // namespace stopgo::frame::Data::Progress
