/*
 * Settles a finished level in one pass: it stops the clocks, starts the finish effects, reports
 * the result, pays the coins, advances the progress and asks for a save. Normal and bonus levels
 * take separate branches, and both read the collected coins from LevelScore without clearing them.
 * The order matters, since the report uses the progress from before the increment while the
 * unlocks and the shop check run after the payment.
 */
#include "gameplay/flow/states/FinishGameState.h"

#include "frame/hub/Hub.h"
#include "frame/records/SaturatingInt.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/LevelConfig.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "gameplay/finish/LevelManager.h"
#include "gameplay/flow/IBonusLevelUnlocks.h"
#include "gameplay/flow/IChallengeLevelUnlocks.h"
#include "gameplay/flow/ILevelAchievements.h"
#include "gameplay/flow/IRainbowPathLevelFlag.h"
#include "gameplay/flow/IRunningLevel.h"
#include "gameplay/flow/LevelCountdownTimer.h"
#include "gameplay/flow/LevelPlayTimer.h"
#include "gameplay/flow/LevelScore.h"
#include "gameplay/player/ICharacterSkinService.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace stopgo::gameplay {

// Only normal difficulty uses the remotely configured amount; the two harder ones pay fixed
// constants, and an unknown value pays 0.
int FinishGameState::BaseReward(int difficulty, int coinsPerLevelCompletion) {
    switch (static_cast<types::Difficulty>(difficulty)) {
    case types::Difficulty::normal:
        return coinsPerLevelCompletion;
    case types::Difficulty::hard:
        return kHardReward;
    case types::Difficulty::veryHard:
        return kVeryHardReward;
    default:
        return 0;
    }
}

void FinishGameState::Enter() {
    using frame::Data::GameValues;
    auto& s = _services;
    s.playTimer.Stop();
    if (s.level.HasLevelCountdownTimer()) {
        s.countdownTimer.Stop();
    }
    LevelManager::LaunchFireworkEffect.Fire();
    platform::Physics::SetGravity({0.f, kFinishGravity, 0.f});
    platform::Time::SetTimeScale(
        s.staticData.SettingsStaticData().GameSettings.CompleteEffectParameters.SlowMoTimeScale);

    // Taken after the play timer stops and before the level counter moves, so the data describes
    // the level just played.
    const types::LevelFinishData finish(GameValues::CurrentProgress(), s.playTimer.PlayTime(),
                                        GameValues::ReviveCount(), s.level.IsCountdownTimerExpired());
    GameValues::SetSessionCount(frame::Data::SaturatingInt::Add(GameValues::SessionCount(), 1));
    frame::Data::Hub::LevelFinish.Fire(finish);
    const types::LevelType type = s.level.LevelType();
    if (s.rainbowPath != nullptr) {
        s.rainbowPath->SetShouldShowRainbowPath(type == types::LevelType::Normal);
    }

    if (type == types::LevelType::Bonus) {
        // A bonus level has no base reward: 12 collected coins pay exactly 12.
        const int coins = LevelScore::Coins();
        GameValues::AddCoins(coins);
        if (s.achievements != nullptr) {
            s.achievements->RecordCoinsCollected(coins);
        }
        GameValues::IncrementBonusLevel();
        if (s.achievements != nullptr) {
            s.achievements->RecordBonusLevelCompleted();
        }
    } else if (type == types::LevelType::Normal) {
        const auto* config = s.level.CurrentLevelConfig();
        const int difficulty = config != nullptr ? static_cast<int>(config->difficulty) : 0;
        // With a configured 25 on normal difficulty and 12 collected coins, 37 is paid, and the
        // achievements record 37 too.
        const int coins =
            BaseReward(difficulty, s.remoteConfig.GetInt(kCoinsPerLevelCompletion)) + LevelScore::Coins();
        GameValues::AddCoins(coins);
        if (s.achievements != nullptr) {
            s.achievements->RecordCoinsCollected(coins);
        }
        // Advanced before the unlock calls below, which apply what the current progress has
        // earned.
        GameValues::IncrementNormalLevel();
        if (s.achievements != nullptr) {
            s.achievements->RecordNormalLevelCompleted();
            const auto* skin = s.characters != nullptr ? s.characters->CurrentCharacter() : nullptr;
            // Without a skin service or a current character, the level is recorded with an empty
            // skin id.
            s.achievements->RecordCompletedLevelWithSkin(skin != nullptr ? std::string_view(skin->Id)
                                                                         : std::string_view());
        }
        frame::Data::Hub::NormalLevelFinish.Fire();
        if (s.bonusLevels != nullptr) {
            s.bonusLevels->UnlockBonusLevels(true);
        }
        if (s.challengeLevels != nullptr) {
            s.challengeLevels->UnlockChallengeLevels(true);
        }
    }
    // A challenge level is paid by its own finish and never enters this state.

    if (s.characters != nullptr) {
        // Asked after the payment, so the coins just earned count towards what can be unlocked.
        GameValues::SetHasNewShopItems(s.characters->CanUnlockSomethingForCoins());
    }
    // Requested last, once coins, progress and the shop flag have all been updated.
    s.saveRequests.RequestSave();
}

} // namespace stopgo::gameplay
