/*
 * Tracks challenge levels by the same rules as the bonus ones, but receives its dependencies
 * through Construct after being default-constructed. Construct therefore has to precede Init,
 * which reads two remote records: the unlock thresholds and the rewards. The queries compare those
 * thresholds, the static level list and the counters in GameValues, and UnlockChallengeLevels lets
 * SpecialLevelProgress update the counters and flags.
 */
#include "features/speciallevels/ChallengeLevelsService.h"

#include "features/speciallevels/SpecialLevelProgress.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"

namespace stopgo::features {

using frame::Data::GameValues;

namespace {
// Order matters here: the entries fill played, unlocked, setUnlocked, setBadge and setAnnounce by
// position, and the compiler cannot tell the two bool setters apart.
const SpecialLevelValues kChallengeValues{"challenge",
                                          &GameValues::CurrentChallengeLevel,
                                          &GameValues::UnlockedChallengeLevelsCount,
                                          &GameValues::SetUnlockedChallengeLevelsCount,
                                          &GameValues::SetHasNewChallengeLevels,
                                          &GameValues::SetShowNewChallengeLevel};
} // namespace

void ChallengeLevelsService::Construct(frame::IStaticDataService& staticDataService,
                                       frame::IRemoteConfigProvider& remoteConfigProvider) {
    // Only addresses are kept, so both services have to outlive this object.
    _staticDataService = &staticDataService;
    _remoteConfigProvider = &remoteConfigProvider;
}

void ChallengeLevelsService::Init() {
    if (_remoteConfigProvider == nullptr) {
        return; // not constructed: the code defaults stay
    }
    _challengeUnlockLevels = _remoteConfigProvider->GetJson(features::ChallengeUnlockLevels::RemoteKey,
                                                            features::ChallengeUnlockLevels{});
    // The rewards have a remote key of their own, so their number can differ from that of the
    // thresholds; RewardAt handles an index the table lacks.
    _challengeLevelsRewards = _remoteConfigProvider->GetJson(features::ChallengeLevelsRewards::RemoteKey,
                                                             features::ChallengeLevelsRewards{});
}

int ChallengeLevelsService::GetChallengeLevelsCount() const {
    // Without static data the count is 0, so the completed and unlocked checks below hold for any
    // counter that is not negative.
    return _staticDataService == nullptr
               ? 0
               : static_cast<int>(_staticDataService->SettingsStaticData().LevelsMainConfig.ChallengeLevels.size());
}

int ChallengeLevelsService::GetAvailableChallengeLevelsCount() const {
    return GameValues::UnlockedChallengeLevelsCount() - GameValues::CurrentChallengeLevel();
}

int ChallengeLevelsService::GetLevelForNextChallengeLevel() const {
    // With the default thresholds 10, 20, 30, index 1 gives 20 and index 3 gives -1.
    return SpecialLevelProgress::NextThreshold(_challengeUnlockLevels.Levels, GameValues::CurrentChallengeLevel());
}

bool ChallengeLevelsService::IsAllChallengeLevelsCompleted() const {
    return GameValues::CurrentChallengeLevel() >= GetChallengeLevelsCount();
}

bool ChallengeLevelsService::IsAllChallengeLevelsUnlocked() const {
    return GameValues::UnlockedChallengeLevelsCount() >= GetChallengeLevelsCount();
}

bool ChallengeLevelsService::IsChallengeLevelsUnlocked() const {
    return GameValues::UnlockedChallengeLevelsCount() > 0;
}

void ChallengeLevelsService::UnlockChallengeLevels(bool isLevelFinish) {
    // The level count passed here only steers the reminder badge; it does not limit how many
    // levels the thresholds unlock.
    SpecialLevelProgress::Unlock(_challengeUnlockLevels.Levels, kChallengeValues, GetChallengeLevelsCount(),
                                 GameValues::CurrentLevel(), isLevelFinish);
}

} // namespace stopgo::features
