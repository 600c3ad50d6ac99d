#pragma once

namespace stopgo::frame {

// The run past the finish line, up to the suitcase, with fireworks.
struct LevelFinishParameters {
    float MoveDistance = 50.f;
    float DistanceToSuitcase = 100.f;
    float FireworksLaunchPeriod = 0.25f; // seconds

    bool operator==(const LevelFinishParameters&) const = default;

    template <class V> void Fields(V& v) {
        v("MoveDistance", MoveDistance);
        v("DistanceToSuitcase", DistanceToSuitcase);
        v("FireworksLaunchPeriod", FireworksLaunchPeriod);
    }
};

} // namespace stopgo::frame
