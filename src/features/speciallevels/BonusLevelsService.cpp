/*
 * Answers questions about bonus levels from three sources: the thresholds kept by Init, the level
 * list in the static data and the counters in GameValues. Only the thresholds are held here; the
 * rest is read afresh on each call. UnlockBonusLevels passes everything to SpecialLevelProgress,
 * which writes the new count and flags back through the accessor table. Until Init runs, the
 * thresholds are the record's code defaults.
 */
#include "features/speciallevels/BonusLevelsService.h"

#include "features/speciallevels/SpecialLevelProgress.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"

namespace stopgo::features {

using frame::Data::GameValues;

namespace {
// The accessors are matched to the fields of SpecialLevelValues by position. The last two have the
// same type, so swapping them would still compile but raise the announcement in place of the
// badge.
const SpecialLevelValues kBonusValues{"bonus",
                                      &GameValues::CurrentBonusLevel,
                                      &GameValues::UnlockedBonusLevelsCount,
                                      &GameValues::SetUnlockedBonusLevelsCount,
                                      &GameValues::SetHasNewSpecialLevels,
                                      &GameValues::SetShowNewBonusLevel};
} // namespace

BonusLevelsService::BonusLevelsService(frame::IStaticDataService& staticDataService,
                                       frame::IRemoteConfigProvider& remoteConfigProvider)
    : _staticDataService(staticDataService), _remoteConfigProvider(remoteConfigProvider) {}

void BonusLevelsService::Init() {
    _bonusUnlockLevels = _remoteConfigProvider.GetJson(features::BonusUnlockLevels::RemoteKey,
                                                       features::BonusUnlockLevels{});
}

int BonusLevelsService::GetBonusLevelsCount() const {
    return static_cast<int>(_staticDataService.SettingsStaticData().LevelsMainConfig.BonusLevels.size());
}

bool BonusLevelsService::IsBonusLevelsAvailable() const {
    // The current value is a zero-based index: with 3 unlocked, index 2 is still playable and
    // index 3 is not.
    return GameValues::CurrentBonusLevel() < GameValues::UnlockedBonusLevelsCount();
}

int BonusLevelsService::GetAvailableBonusLevelsCount() const {
    // Not clamped, so the result would be negative if the index ever passed the unlocked count.
    return GameValues::UnlockedBonusLevelsCount() - GameValues::CurrentBonusLevel();
}

int BonusLevelsService::GetLevelForNextBonusLevel() const {
    // With the default thresholds, index 2 gives 25.
    return SpecialLevelProgress::NextThreshold(_bonusUnlockLevels.Levels, GameValues::CurrentBonusLevel());
}

bool BonusLevelsService::IsAllBonusLevelsCompleted() const {
    // An empty level list makes this true from the start, as 0 >= 0.
    return GameValues::CurrentBonusLevel() >= GetBonusLevelsCount();
}

bool BonusLevelsService::IsAllBonusLevelsUnlocked() const {
    return GameValues::UnlockedBonusLevelsCount() >= GetBonusLevelsCount();
}

bool BonusLevelsService::IsBonusLevelsUnlocked() const { return GameValues::UnlockedBonusLevelsCount() > 0; }

void BonusLevelsService::UnlockBonusLevels(bool isLevelFinish) {
    SpecialLevelProgress::Unlock(_bonusUnlockLevels.Levels, kBonusValues, GetBonusLevelsCount(),
                                 GameValues::CurrentLevel(), isLevelFinish);
}

} // namespace stopgo::features
