#pragma once

#include "frame/records/PlayerData.h"
#include "toolkit/singletons/Singleton.h"

#include <string>
#include <vector>

namespace stopgo::frame {
class ISaveRequestHandler;
}

namespace stopgo::frame::Data {

// The one door to the player's saved state: class-level accessors for every field of the current
// record, the coin and level operations, and the values of the current run. Its scene component (one
// per game scene) holds the save coordinator, so that a change of the coin balance asks for a save by
// itself; every other change is followed by the caller's own save request. Main thread only.
//
// The record is installed by the save coordinator's synchronisation before anything reads it; a read
// before that logs an error and installs a fresh record rather than crash.
class GameValues final : public toolkit::UtilityPlugin::Singleton<GameValues> {
public:
    // Seconds a result screen waits at most for an interstitial it asked for.
    static constexpr float InterstitialWaitTime = 2.f;

    void Construct(ISaveRequestHandler& saveLoadCoordinator);
    void InjectDependencies(platform::di::Scope& scope) override;

    // Installs the record (save coordinator only): a record without daily-missions progress gets an
    // empty one, a negative balance (a damaged record) becomes 0 with an error line, then the audio
    // volume follows AudioEnabled.
    static void SetData(Progress::PlayerData data);
    static Progress::PlayerData& Data();
    static bool HasData();

    // Sets the master volume to 1 or 0; AudioEnabled is left as it is.
    static void EnableSound(bool enable);

    // Coins. Every sum saturates at the int range and the balance never goes below 0. SetCoins fires
    // Hub.CoinsValueChanged with the new balance (even when it did not change), then asks the scene's
    // GameValues coordinator for a save (none without the component). None checks the balance: a
    // spender checks it first.
    static int Coins();
    static void SetCoins(int count);
    static void AddCoins(int count);
    static void RemoveCoins(int count);

    // Level indices: no save request, no signal.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static void IncrementNormalLevel();
    static int CurrentBonusLevel();
    static void SetCurrentBonusLevel(int level);
    static void IncrementBonusLevel();
    static int CurrentChallengeLevel();
    static void SetCurrentChallengeLevel(int level);
    static void IncrementChallengeLevel();

    // Plain fields of the current record; the list and record accessors hand out the record's own
    // objects, so changes made through them are changes of the record.
    static const std::string& CurrentCharacter();
    static void SetCurrentCharacter(std::string id);
    static bool AudioEnabled();
    static void SetAudioEnabled(bool enabled);
    static int SessionCount();
    static void SetSessionCount(int count);
    static int LevelCount();
    static void SetLevelCount(int count);
    static bool RateUsPerformed();
    static void SetRateUsPerformed(bool performed);
    static bool FirstRateUsShown();
    static void SetFirstRateUsShown(bool shown);
    static int RateUsCounter();
    static void SetRateUsCounter(int counter);
    static bool HasNewShopItems();
    static void SetHasNewShopItems(bool value);
    static std::vector<std::string>& UnlockedCharacters();
    static std::vector<AdsToIdCount>& CharacterAdsWatched();
    static int UnlockedBonusLevelsCount();
    static void SetUnlockedBonusLevelsCount(int count);
    static bool ShowNewBonusLevel();
    static void SetShowNewBonusLevel(bool value);
    static bool HasNewSpecialLevels();
    static void SetHasNewSpecialLevels(bool value);
    static int UnlockedChallengeLevelsCount();
    static void SetUnlockedChallengeLevelsCount(int count);
    static bool ShowNewChallengeLevel();
    static void SetShowNewChallengeLevel(bool value);
    static bool HasNewChallengeLevels();
    static void SetHasNewChallengeLevels(bool value);
    static types::RainbowPathState RainbowPathState();
    static void SetRainbowPathState(types::RainbowPathState state);
    static int RainbowPathLevelsCompleted();
    static void SetRainbowPathLevelsCompleted(int count);
    static bool RainbowPathRewardReceived();
    static void SetRainbowPathRewardReceived(bool value);
    static int RainbowPathCurrentPlayersCount();
    static void SetRainbowPathCurrentPlayersCount(int count);
    static int RainbowPathPreviousPlayersCount();
    static void SetRainbowPathPreviousPlayersCount(int count);
    static int RainbowPathAttemptCount();
    static void SetRainbowPathAttemptCount(int count);
    static int RainbowPathAdsCount();
    static void SetRainbowPathAdsCount(int count);
    static std::vector<Progress::RainbowPathCharacter>& RainbowPathCharacters();
    static bool RainbowPathTutorialShowed();
    static void SetRainbowPathTutorialShowed(bool value);
    // MinValue when unset or unreadable.
    static LocalDateTime RainbowPathFailedTime();
    static void SetRainbowPathFailedTime(LocalDateTime value);
    static LocalDateTime RainbowPathInvitedTime();
    static void SetRainbowPathInvitedTime(LocalDateTime value);
    static LocalDateTime RainbowPathCompletedTime();
    static void SetRainbowPathCompletedTime(LocalDateTime value);
    static bool CompletedWhenPlayed();
    static void SetCompletedWhenPlayed(bool value);
    static Progress::AchievementsProgressData& AchievementsProgressData();
    static Progress::DailyRewardsProgressData& DailyRewardsProgressData();
    static Progress::RainbowWheelProgressData& RainbowWheelProgressData();
    // Created empty (and stored) first when the record has none.
    static Progress::DailyMissionsProgressData& DailyMissionsProgressData();

    // Values of the current run: never saved, zero or false at process start, kept across reloads
    // of the game scene.
    static bool AlreadyStartInThisSession();
    static void SetAlreadyStartInThisSession(bool value);
    static bool IsMapShownThisSession();
    static void SetIsMapShownThisSession(bool value);
    static int CoinsRewardThisChallenge();
    static void SetCoinsRewardThisChallenge(int coins);
    static int ReviveCount();
    static void SetReviveCount(int count);
    static float CurrentProgress();
    static void SetCurrentProgress(float progress);

private:
    ISaveRequestHandler* _saveLoadCoordinator = nullptr;
};

} // namespace stopgo::frame::Data
