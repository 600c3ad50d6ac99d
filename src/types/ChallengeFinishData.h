#pragma once

namespace stopgo::types {

// What a won or lost challenge level reports to analytics and daily missions.
struct ChallengeFinishData {
    float Progress = 0.f;
    float PlayTime = 0.f; // seconds

    ChallengeFinishData() = default;
    ChallengeFinishData(float progress, float playTime) : Progress(progress), PlayTime(playTime) {}

    bool operator==(const ChallengeFinishData&) const = default;
};

} // namespace stopgo::types
