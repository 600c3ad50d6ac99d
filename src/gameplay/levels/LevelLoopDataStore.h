#pragma once

#include "gameplay/levels/LevelLoopData.h"

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::gameplay {

// Class-level count of how often each level has been completed, kept in the preferences under
// "loop_store_info" as {"Items":[{"levelId":"lvl_001","loopCount":2},...]}. From its first use on it
// follows the launched level (Hub.LevelStartedAnalytic) and counts and saves a completion on
// Hub.LevelComplete.
class LevelLoopDataStore {
public:
    static constexpr const char* PREF_KEY_LOOPS = "loop_store_info";

    // The list from the preferences; empty without the key (or with an unreadable value, logged).
    static void Load();
    // The playthrough under way of a level: 1 when never completed, k + 1 after k completions.
    static int GetLoops(std::string_view levelName);
    // One more completion: the first entry of that name counts up, or a new entry starts at 2.
    static void AddLoop(std::string_view levelName);
    // Writes the list and flushes the preferences at once.
    static void Save();

    static const std::vector<LevelLoopData>& LevelLoops();
    static const std::string& CurrentLevelId();
};

} // namespace stopgo::gameplay
