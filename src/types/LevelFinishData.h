#pragma once

namespace stopgo::types {

// What a finished or restarted level reports (Hub.LevelFinish, Hub.Restart).
struct LevelFinishData {
    float Progress = 0.f; // 0 to 1
    float PlayTime = 0.f; // seconds
    int ReviveCount = 0;
    bool IsCountdownTimerExpired = false;

    LevelFinishData() = default;
    LevelFinishData(float progress, float playTime, int reviveCount, bool isCountdownTimerExpired)
        : Progress(progress), PlayTime(playTime), ReviveCount(reviveCount),
          IsCountdownTimerExpired(isCountdownTimerExpired) {}

    bool operator==(const LevelFinishData&) const = default;
};

} // namespace stopgo::types
