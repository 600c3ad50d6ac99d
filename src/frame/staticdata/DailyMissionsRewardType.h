#pragma once

namespace stopgo::frame {

// Character: the chapter gives its set skin; Chest: a random locked special skin, else coins.
enum class DailyMissionsRewardType : int {
    Character = 0,
    Chest = 1,
};

} // namespace stopgo::frame
