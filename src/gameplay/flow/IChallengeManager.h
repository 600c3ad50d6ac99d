#pragma once

namespace stopgo::frame {
struct ChallengeLevelConfig;
}

namespace stopgo::gameplay {

// The challenge level run as the level loader starts it; the challenge manager (a scene component)
// implements it and is found through Singleton<IChallengeManager>.
class IChallengeManager {
public:
    virtual ~IChallengeManager() = default;
    virtual void LoadChallengeLevel(const frame::ChallengeLevelConfig& config) = 0;
    // Scaled seconds since start-up at which the run began.
    virtual void SetChallengeStartTime(double time) = 0;
};

} // namespace stopgo::gameplay
