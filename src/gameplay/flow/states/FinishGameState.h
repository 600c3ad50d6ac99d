#pragma once

#include "gameplay/flow/IGameState.h"

#include <string_view>

namespace stopgo::frame {
class IRemoteConfigProvider;
class ISaveRequestHandler;
class IStaticDataService;
} // namespace stopgo::frame

namespace stopgo::gameplay {

class IBonusLevelUnlocks;
class IChallengeLevelUnlocks;
class ICharacterSkinService;
class ILevelAchievements;
class IRainbowPathLevelFlag;
class IRunningLevel;
class LevelCountdownTimer;
class LevelPlayTimer;

// The finish line: timers stop, fireworks and slow motion begin, Hub.LevelFinish reports the run,
// the coins are paid (a normal level adds its base reward by difficulty), the progress moves on and
// a save is requested.
class FinishGameState final : public IGameState {
public:
    static constexpr std::string_view kCoinsPerLevelCompletion = "Coins_Per_Level_Completion";
    static constexpr int kHardReward = 100;
    static constexpr int kVeryHardReward = 120;
    static constexpr float kFinishGravity = -9.81f;

    // The feature services may be null while their feature is not in the game: their step is skipped.
    struct Services {
        IRunningLevel& level;
        frame::IStaticDataService& staticData;
        frame::IRemoteConfigProvider& remoteConfig;
        LevelPlayTimer& playTimer;
        LevelCountdownTimer& countdownTimer;
        frame::ISaveRequestHandler& saveRequests;
        IBonusLevelUnlocks* bonusLevels = nullptr;
        IChallengeLevelUnlocks* challengeLevels = nullptr;
        IRainbowPathLevelFlag* rainbowPath = nullptr;
        ILevelAchievements* achievements = nullptr;
        ICharacterSkinService* characters = nullptr;
    };

    explicit FinishGameState(const Services& services) : _services(services) {}
    void Enter() override;

    // A normal level's base reward for the difficulty of its table entry; 0 for an unknown value.
    static int BaseReward(int difficulty, int coinsPerLevelCompletion);

private:
    Services _services;
};

} // namespace stopgo::gameplay
