#pragma once

namespace stopgo::gameplay {

// The bonus-level unlocks as the level flow reaches them; the special-levels feature implements it.
class IBonusLevelUnlocks {
public:
    virtual ~IBonusLevelUnlocks() = default;
    // Applies the unlocks the current progress has earned; announce shows the new ones to the player.
    virtual void UnlockBonusLevels(bool announce) = 0;
};

} // namespace stopgo::gameplay
