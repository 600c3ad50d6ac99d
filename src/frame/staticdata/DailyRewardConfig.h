#pragma once

namespace stopgo::frame {

// One day of the daily-rewards calendar.
struct DailyRewardConfig {
    int Day = 1; // 1-based
    int Coins = 0;
    bool DailyChest = false;  // also the chest: its coins and a random locked common skin
    bool SpecialSkin = false; // also a random locked special skin

    bool operator==(const DailyRewardConfig&) const = default;

    template <class V> void Fields(V& v) {
        v("Day", Day);
        v("Coins", Coins);
        v("DailyChest", DailyChest);
        v("SpecialSkin", SpecialSkin);
    }
};

} // namespace stopgo::frame
