#pragma once

namespace stopgo::gameplay {

// The coins collected in the current level (class-level, for the whole run of the application):
// zeroed at launch and on fail, raised by coin pick-ups, paid at the finish.
class LevelScore {
public:
    static int Coins();
    // A negative value stores 0; Hub.LevelCoinsChanged fires with the stored value only when it changed.
    static void SetCoins(int coins);
};

} // namespace stopgo::gameplay
