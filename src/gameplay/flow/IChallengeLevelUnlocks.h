#pragma once

namespace stopgo::gameplay {

// The challenge-level unlocks as the level flow reaches them; the special-levels feature implements it.
class IChallengeLevelUnlocks {
public:
    virtual ~IChallengeLevelUnlocks() = default;
    // Applies the unlocks the current progress has earned; announce shows the new ones to the player.
    virtual void UnlockChallengeLevels(bool announce) = 0;
};

} // namespace stopgo::gameplay
