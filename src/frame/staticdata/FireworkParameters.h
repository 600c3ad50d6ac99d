#pragma once

#include <string>

namespace stopgo::frame {

// The finish fireworks of a level, launched in pairs beside the character.
struct FireworkParameters {
    int Count = 6;
    float LaunchPeriod = 0.5f;               // seconds
    std::string Object;                      // firework template id
    float PauseDurationBeforeLaunch = 0.15f; // seconds
    float DistanceToCharacter = 15.f;

    bool operator==(const FireworkParameters&) const = default;

    template <class V> void Fields(V& v) {
        v("Count", Count);
        v("LaunchPeriod", LaunchPeriod);
        v("Object", Object);
        v("PauseDurationBeforeLaunch", PauseDurationBeforeLaunch);
        v("DistanceToCharacter", DistanceToCharacter);
    }
};

} // namespace stopgo::frame
