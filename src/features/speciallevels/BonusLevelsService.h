#pragma once

#include "features/speciallevels/SpecialLevelsRemoteRecords.h"
#include "frame/services/IBonusLevelsService.h"
#include "gameplay/flow/IBonusLevelUnlocks.h"

namespace stopgo::frame {
class IStaticDataService;
class IRemoteConfigProvider;
} // namespace stopgo::frame

namespace stopgo::features {

// How many bonus levels are unlocked and which one comes next. The thresholds are remote values read
// at each game-scene initialisation; the counts and flags are the saved record's.
class BonusLevelsService final : public frame::IBonusLevelsService, public gameplay::IBonusLevelUnlocks {
public:
    BonusLevelsService(frame::IStaticDataService& staticDataService,
                       frame::IRemoteConfigProvider& remoteConfigProvider);

    void Init() override;

    int GetBonusLevelsCount() const;
    bool IsBonusLevelsAvailable() const;
    int GetAvailableBonusLevelsCount() const;
    // The threshold of the next bonus level, or -1 when none is left.
    int GetLevelForNextBonusLevel() const;
    bool IsAllBonusLevelsCompleted() const;
    bool IsAllBonusLevelsUnlocked() const;
    bool IsBonusLevelsUnlocked() const;
    void UnlockBonusLevels(bool isLevelFinish) override;

    const features::BonusUnlockLevels& BonusUnlockLevels() const { return _bonusUnlockLevels; }

private:
    frame::IStaticDataService& _staticDataService;
    frame::IRemoteConfigProvider& _remoteConfigProvider;
    features::BonusUnlockLevels _bonusUnlockLevels;
};

} // namespace stopgo::features
