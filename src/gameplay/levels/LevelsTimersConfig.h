#pragma once

#include <vector>

namespace stopgo::gameplay {

// The remote value "levels_timer": the countdown of each normal level that has one, keyed by its
// 1-based position in the normal-level table.
struct LevelsTimersConfig {
    struct LevelTimerEntry {
        int Level = 0;    // 1-based position in the normal-level table
        int Duration = 0; // seconds

        bool operator==(const LevelTimerEntry&) const = default;
        template <class V> void Fields(V& v) {
            v("Level", Level);
            v("Duration", Duration);
        }
    };

    std::vector<LevelTimerEntry> LevelTimers;

    bool operator==(const LevelsTimersConfig&) const = default;
    template <class V> void Fields(V& v) { v("LevelTimers", LevelTimers); }
};

} // namespace stopgo::gameplay
