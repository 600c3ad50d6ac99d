/*
 * Holds the coin value setting, 1 unless the data overrides it.
 */
#pragma once

namespace stopgo::frame {

struct EconomySettings {
    int CoinValue = 1;

    bool operator==(const EconomySettings&) const = default;

    template <class V> void Fields(V& v) { v("CoinValue", CoinValue); }
};

} // namespace stopgo::frame
