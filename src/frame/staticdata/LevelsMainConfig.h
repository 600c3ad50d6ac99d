#pragma once

#include "frame/staticdata/ChallengeLevelConfig.h"
#include "frame/staticdata/LevelConfig.h"

#include <vector>

namespace stopgo::frame {

// The level table: a level's index is its position in its list.
struct LevelsMainConfig {
    std::vector<LevelConfig> NormalLevels;
    std::vector<LevelConfig> BonusLevels;
    std::vector<ChallengeLevelConfig> ChallengeLevels;

    bool operator==(const LevelsMainConfig&) const = default;

    template <class V> void Fields(V& v) {
        v("_normalLevels", NormalLevels);
        v("_bonusLevels", BonusLevels);
        v("_challengeLevels", ChallengeLevels);
    }
};

} // namespace stopgo::frame
