#pragma once

#include <string>

namespace stopgo::gameplay {

// How often one level has been completed: loopCount is the playthrough under way (2 after the first
// completion). Keys as the level loop store writes them.
struct LevelLoopData {
    std::string levelId; // the level's levelName
    int loopCount = 0;

    bool operator==(const LevelLoopData&) const = default;
    template <class V> void Fields(V& v) {
        v("levelId", levelId);
        v("loopCount", loopCount);
    }
};

} // namespace stopgo::gameplay
