#pragma once

#include <string>

namespace stopgo::frame {

// The coin-flight animation: a burst of coins around the source, then a flight to the counter.
// Durations in seconds, the radius in UI units.
struct CurrencyFlightSettings {
    std::string CoinPrefab; // template id of one flying coin
    float SpawnInterval = 0.05f;
    float MaxSpawnDuration = 0.3f;
    float BurstDuration = 0.2f;
    float BurstRadius = 150.f;
    float FlyDuration = 0.5f;
    float FlyDelay = 0.2f;
    float ScaleDuration = 0.1f;

    bool operator==(const CurrencyFlightSettings&) const = default;

    template <class V> void Fields(V& v) {
        v("CoinPrefab", CoinPrefab);
        v("SpawnInterval", SpawnInterval);
        v("MaxSpawnDuration", MaxSpawnDuration);
        v("BurstDuration", BurstDuration);
        v("BurstRadius", BurstRadius);
        v("FlyDuration", FlyDuration);
        v("FlyDelay", FlyDelay);
        v("ScaleDuration", ScaleDuration);
    }
};

} // namespace stopgo::frame
