#pragma once

namespace stopgo::features {

// The achievement record the skin service and the skin shop feed. Until an achievements service is
// registered nothing records, by design: the calls have nowhere to go yet.
class IAchievementsRecorder {
public:
    virtual ~IAchievementsRecorder() = default;
    // One call per newly unlocked skin.
    virtual void RecordSkinsUnlocked(int count) = 0;
    // Coins paid for a skin, and coins given by the shop's ad gift.
    virtual void RecordCoinsSpent(int /*coins*/) {}
    virtual void RecordCoinsCollected(int /*coins*/) {}
};

} // namespace stopgo::features
