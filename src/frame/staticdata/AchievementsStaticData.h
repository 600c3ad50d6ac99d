#pragma once

#include "frame/staticdata/AchievementConfig.h"
#include "types/CharacterData.h"

#include <string_view>
#include <vector>

namespace stopgo::frame {

// The achievements and the three skins that the skin-use achievements name.
struct AchievementsStaticData {
    std::vector<AchievementConfig> Achievements;
    // Named by Id in the asset; the catalogue's entry completes them at load.
    types::CharacterData TurtleSkin;
    types::CharacterData KnightSkin;
    types::CharacterData CrabSkin;

    // The first configuration with that id (ordinal), or null.
    const AchievementConfig* GetAchievementConfig(std::string_view id) const {
        for (const auto& config : Achievements) {
            if (config.Id == id) {
                return &config;
            }
        }
        return nullptr;
    }

    bool operator==(const AchievementsStaticData&) const = default;

    template <class V> void Fields(V& v) {
        v("_achievements", Achievements);
        v("_turtleSkin", TurtleSkin);
        v("_knightSkin", KnightSkin);
        v("_crabSkin", CrabSkin);
    }
};

} // namespace stopgo::frame
