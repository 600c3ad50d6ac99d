#pragma once

#include <string_view>
#include <vector>

namespace stopgo::features {

// The saved values of one kind of special level (bonus or challenge), as accessors of GameValues.
struct SpecialLevelValues {
    std::string_view kind; // "bonus" or "challenge", for log lines
    int (*played)();       // index of the next one to play
    int (*unlocked)();
    void (*setUnlocked)(int);
    void (*setBadge)(bool);    // the tab bar's badge flag
    void (*setAnnounce)(bool); // the unlock popup's once-only flag
};

// The unlock rules both kinds of special level share: thresholds are numbers of finished normal levels.
class SpecialLevelProgress {
public:
    // Unlocks what the leading run of thresholds at or below the finished count earns; announces only at
    // a level finish. Once every existing level is unlocked and one is still unplayed, the badge comes
    // back every 10 finished levels after the last threshold. The count is never lowered nor capped.
    static void Unlock(const std::vector<int>& levels, const SpecialLevelValues& values, int existingCount,
                       int finishedLevels, bool isLevelFinish);
    // The threshold of the next level to play, or -1 when no threshold is left.
    static int NextThreshold(const std::vector<int>& levels, int played);
};

} // namespace stopgo::features
