#pragma once

#include <string_view>

namespace stopgo::gameplay {

// The achievement records a finished level feeds; the achievements feature implements it.
class ILevelAchievements {
public:
    virtual ~ILevelAchievements() = default;
    virtual void RecordCoinsCollected(int coins) = 0;
    virtual void RecordNormalLevelCompleted() = 0;
    virtual void RecordBonusLevelCompleted() = 0;
    virtual void RecordCompletedLevelWithSkin(std::string_view skinId) = 0;
};

} // namespace stopgo::gameplay
