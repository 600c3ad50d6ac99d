/*
 * Holds the distance-per-coin setting of endless play, 10 unless the data overrides it.
 */
#pragma once

namespace stopgo::frame {

struct EndlessCoreParameters {
    float DistancePerCoin = 10.f;

    bool operator==(const EndlessCoreParameters&) const = default;

    template <class V> void Fields(V& v) { v("DistancePerCoin", DistancePerCoin); }
};

} // namespace stopgo::frame
