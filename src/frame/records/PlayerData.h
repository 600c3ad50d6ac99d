#pragma once

#include "frame/records/AchievementsProgressData.h"
#include "frame/records/AdsToIdCount.h"
#include "frame/records/DailyMissionsProgressData.h"
#include "frame/records/DailyRewardsProgressData.h"
#include "frame/records/LocalDateTime.h"
#include "frame/records/RainbowPathCharacter.h"
#include "frame/records/RainbowWheelProgressData.h"
#include "frame/records/SaveMetadata.h"
#include "types/RainbowPathState.h"

#include <optional>
#include <string>
#include <vector>

namespace stopgo::frame::Data::Progress {

// The one saved record: all the progress that survives a restart. Written whole as compact
// JSON (keys = the field names below, in this order; every nested record in full) under the
// preference key "PlayerDataKey" and as the cloud save "player_data". Unset texts are empty strings.
// Reached through GameValues, which owns the current one.
struct PlayerData {
    SaveMetadata Metadata;
    int Coins = 0;        // never negative
    int CurrentLevel = 0; // finished normal levels = 0-based index of the current one
    std::string CurrentCharacterId;
    bool AudioEnabled = true;
    int SessionCount = 0;
    int LevelCount = 0;
    bool FirstRateUsShown = false;
    bool RateUsPerformed = false;
    int RateUsCounter = 0;
    bool HasNewShopItems = false;
    std::vector<std::string> UnlockedCharacters;
    std::vector<Data::AdsToIdCount> CharacterAdsWatched;
    int CurrentBonusLevel = 0;
    int UnlockedBonusLevelsCount = 0;
    bool ShowNewBonusLevel = false;
    bool HasNewSpecialLevels = false;
    types::RainbowPathState rainbowPathState = types::RainbowPathState::NotStarted;
    int RainbowPathLevelsCompleted = 0;
    bool RainbowPathRewardReceived = false;
    int RainbowPathCurrentPlayersCount = 0;
    int RainbowPathPreviousPlayersCount = 0;
    int RainbowPathAttemptCount = 0;
    int RainbowPathAdsCount = 0;
    int CurrentChallengeLevel = 0;
    int UnlockedChallengeLevelsCount = 0;
    bool ShowNewChallengeLevel = false;
    bool HasNewChallengeLevels = false;
    std::vector<RainbowPathCharacter> RainbowPathCharacters;
    bool RainbowPathTutorialShowed = false;
    std::string rainbowPathFailedTime; // the device culture's date-time text; see RainbowPathFailedTime
    std::string rainbowPathInvitedTime;
    std::string rainbowPathCompletedTime;
    bool CompletedWhenPlayed = false;
    Progress::AchievementsProgressData AchievementsProgressData;
    Progress::DailyRewardsProgressData DailyRewardsProgressData;
    Progress::RainbowWheelProgressData RainbowWheelProgressData;
    // Empty only in a record saved before daily missions existed (key missing or null); installing
    // the record creates it (GameValues::SetData).
    std::optional<Progress::DailyMissionsProgressData> DailyMissionsProgressData =
        Progress::DailyMissionsProgressData{};

    // The event times as local date-times in the device's culture; MinValue when unset or unreadable.
    LocalDateTime RainbowPathFailedTime() const;
    void SetRainbowPathFailedTime(LocalDateTime value);
    LocalDateTime RainbowPathInvitedTime() const;
    void SetRainbowPathInvitedTime(LocalDateTime value);
    LocalDateTime RainbowPathCompletedTime() const;
    void SetRainbowPathCompletedTime(LocalDateTime value);

    bool operator==(const PlayerData&) const = default;

    template <class V> void Fields(V& v) {
        v("Metadata", Metadata);
        v("Coins", Coins);
        v("CurrentLevel", CurrentLevel);
        v("CurrentCharacterId", CurrentCharacterId);
        v("AudioEnabled", AudioEnabled);
        v("SessionCount", SessionCount);
        v("LevelCount", LevelCount);
        v("FirstRateUsShown", FirstRateUsShown);
        v("RateUsPerformed", RateUsPerformed);
        v("RateUsCounter", RateUsCounter);
        v("HasNewShopItems", HasNewShopItems);
        v("UnlockedCharacters", UnlockedCharacters);
        v("CharacterAdsWatched", CharacterAdsWatched);
        v("CurrentBonusLevel", CurrentBonusLevel);
        v("UnlockedBonusLevelsCount", UnlockedBonusLevelsCount);
        v("ShowNewBonusLevel", ShowNewBonusLevel);
        v("HasNewSpecialLevels", HasNewSpecialLevels);
        v("rainbowPathState", rainbowPathState);
        v("RainbowPathLevelsCompleted", RainbowPathLevelsCompleted);
        v("RainbowPathRewardReceived", RainbowPathRewardReceived);
        v("RainbowPathCurrentPlayersCount", RainbowPathCurrentPlayersCount);
        v("RainbowPathPreviousPlayersCount", RainbowPathPreviousPlayersCount);
        v("RainbowPathAttemptCount", RainbowPathAttemptCount);
        v("RainbowPathAdsCount", RainbowPathAdsCount);
        v("CurrentChallengeLevel", CurrentChallengeLevel);
        v("UnlockedChallengeLevelsCount", UnlockedChallengeLevelsCount);
        v("ShowNewChallengeLevel", ShowNewChallengeLevel);
        v("HasNewChallengeLevels", HasNewChallengeLevels);
        v("RainbowPathCharacters", RainbowPathCharacters);
        v("RainbowPathTutorialShowed", RainbowPathTutorialShowed);
        v("rainbowPathFailedTime", rainbowPathFailedTime);
        v("rainbowPathInvitedTime", rainbowPathInvitedTime);
        v("rainbowPathCompletedTime", rainbowPathCompletedTime);
        v("CompletedWhenPlayed", CompletedWhenPlayed);
        v("AchievementsProgressData", AchievementsProgressData);
        v("DailyRewardsProgressData", DailyRewardsProgressData);
        v("RainbowWheelProgressData", RainbowWheelProgressData);
        v("DailyMissionsProgressData", DailyMissionsProgressData);
    }
};

} // namespace stopgo::frame::Data::Progress
