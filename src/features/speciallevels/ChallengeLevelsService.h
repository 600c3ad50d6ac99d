#pragma once

#include "features/speciallevels/SpecialLevelsRemoteRecords.h"
#include "frame/services/IChallengeLevelsService.h"
#include "gameplay/flow/IChallengeLevelUnlocks.h"

namespace stopgo::frame {
class IStaticDataService;
class IRemoteConfigProvider;
} // namespace stopgo::frame

namespace stopgo::features {

// How many challenge levels are unlocked, which one comes next and what each pays. The thresholds and
// rewards are remote values read at each game-scene initialisation; the counts and flags are saved.
class ChallengeLevelsService final : public frame::IChallengeLevelsService,
                                     public gameplay::IChallengeLevelUnlocks {
public:
    void Construct(frame::IStaticDataService& staticDataService, frame::IRemoteConfigProvider& remoteConfigProvider);

    void Init() override;

    int GetChallengeLevelsCount() const;
    int GetAvailableChallengeLevelsCount() const;
    // The threshold of the next challenge level, or -1 when none is left.
    int GetLevelForNextChallengeLevel() const;
    bool IsAllChallengeLevelsCompleted() const;
    bool IsAllChallengeLevelsUnlocked() const;
    bool IsChallengeLevelsUnlocked() const;
    void UnlockChallengeLevels(bool isLevelFinish) override;

    const features::ChallengeUnlockLevels& ChallengeUnlockLevels() const { return _challengeUnlockLevels; }
    const features::ChallengeLevelsRewards& ChallengeLevelsRewards() const { return _challengeLevelsRewards; }

private:
    frame::IStaticDataService* _staticDataService = nullptr;
    frame::IRemoteConfigProvider* _remoteConfigProvider = nullptr;
    features::ChallengeUnlockLevels _challengeUnlockLevels;
    features::ChallengeLevelsRewards _challengeLevelsRewards;
};

} // namespace stopgo::features
