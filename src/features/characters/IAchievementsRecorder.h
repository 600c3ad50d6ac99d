#pragma once

namespace stopgo::features {

// The achievement record the skin service feeds: one call per newly unlocked skin.
class IAchievementsRecorder {
public:
    virtual ~IAchievementsRecorder() = default;
    virtual void RecordSkinsUnlocked(int count) = 0;
};

} // namespace stopgo::features
