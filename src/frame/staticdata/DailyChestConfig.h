/*
 * Holds the coin amount of the daily chest, zero unless set.
 */
#pragma once

namespace stopgo::frame {

struct DailyChestConfig {
    int Coins = 0;

    bool operator==(const DailyChestConfig&) const = default;

    template <class V> void Fields(V& v) { v("Coins", Coins); }
};

} // namespace stopgo::frame
