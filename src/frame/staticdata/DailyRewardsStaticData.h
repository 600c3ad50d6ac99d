#pragma once

#include "frame/staticdata/CharacterList.h"
#include "frame/staticdata/DailyChestConfig.h"
#include "frame/staticdata/DailyRewardConfig.h"

#include <vector>

namespace stopgo::frame {

// The daily-rewards calendar: days 1 to N, each once, and the chest.
struct DailyRewardsStaticData {
    std::vector<DailyRewardConfig> DailyRewards;
    DailyChestConfig DailyChest;
    frame::CharacterList CharacterList; // not read by the calendar; the catalogue is CharacterStaticData's
    int FallbackCoinsAmount = 500;      // paid in place of a skin that cannot be drawn

    // The first day with that number, or null.
    const DailyRewardConfig* GetRewardByDay(int day) const {
        for (const auto& config : DailyRewards) {
            if (config.Day == day) {
                return &config;
            }
        }
        return nullptr;
    }

    bool operator==(const DailyRewardsStaticData&) const = default;

    template <class V> void Fields(V& v) {
        v("_dailyRewards", DailyRewards);
        v("_dailyChest", DailyChest);
        v("_characterList", CharacterList);
        v("_fallbackCoinsAmount", FallbackCoinsAmount);
    }
};

} // namespace stopgo::frame
