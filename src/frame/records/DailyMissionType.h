#pragma once

namespace stopgo::frame::Data::Progress {

// What a daily mission counts; stored in the saved record as its integer value.
enum class DailyMissionType : int {
    CompleteLevels = 0,
    CompleteLevelsWithoutRevive = 1,
    CompleteBonusLevels = 2,
    CompleteChallenges = 3,
    CompleteLevelsWithRarity = 4,
    WatchAds = 5,
    CompleteHardLevels = 6,
    CompleteSuperHardLevels = 7,
};

} // namespace stopgo::frame::Data::Progress
