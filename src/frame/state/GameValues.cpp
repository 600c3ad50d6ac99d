/*
 * Keeps the player's record and the values of the current run in one function-local State, which
 * the static accessors reach by two paths. Record fields go through Record(), which creates a
 * record if there is none; run values read State directly. SetData replaces the whole record, so
 * references handed out earlier must not be kept across it. Only the coin setters announce a
 * change and ask for a save, using the coordinator held by the scene component; the other setters
 * just write their field.
 */
#include "frame/state/GameValues.h"

#include "frame/hub/Hub.h"
#include "frame/records/SaturatingInt.h"
#include "frame/state/ISaveRequestHandler.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/di/Scope.h"

#include <memory>
#include <string>
#include <utility>

namespace stopgo::frame::Data {

namespace {
using Progress::PlayerData;

// The state behind the class-level accessors. It lives outside the scene component, so it does not
// depend on one existing.
struct State {
    // Null until SetData or the first read through Record() fills it; HasData tests exactly this.
    std::unique_ptr<PlayerData> data;
    bool alreadyStartInThisSession = false;
    bool isMapShownThisSession = false;
    int coinsRewardThisChallenge = 0;
    int reviveCount = 0;
    float currentProgress = 0.f;
};

// Both statics are built on the first call, the state before its hook. When the hook runs, it
// assigns a fresh State, which also frees the record, so HasData turns false again and references
// into the old record dangle.
State& GetState() {
    static State state;
    static platform::StaticResetHook reset{[] { GetState() = State{}; }};
    return state;
}

// Logs only when it has to create the record; later reads find that one and stay quiet. The
// fallback skips SetData, so the audio volume is not applied and daily-missions progress is not
// filled in here.
PlayerData& Record() {
    auto& state = GetState();
    if (!state.data) {
        platform::Log::Error("[GameValues] the player record was read before the synchronisation installed "
                             "one; a fresh record is used");
        state.data = std::make_unique<PlayerData>();
    }
    return *state.data;
}

// The three level counters of the record (normal, bonus, challenge) share their accessors.
using LevelCounter = int PlayerData::*;

// The pointer to member picks the field: Level(&PlayerData::CurrentBonusLevel) reads the bonus
// counter of the current record.
int Level(LevelCounter counter) {
    return Record().*counter;
}
// Stores the level as given, with no range check.
void SetLevel(LevelCounter counter, int level) {
    Record().*counter = level;
}
// Steps the field in place: 4 becomes 5, and a counter at the int maximum stays there instead of
// overflowing.
void IncrementLevel(LevelCounter counter) {
    int& level = Record().*counter;
    level = SaturatingInt::Add(level, 1);
}
} // namespace

// Keeps a pointer without owning it, so the coordinator must outlive its use by this component.
// Until this has run, SetCoins changes the balance without asking for a save.
void GameValues::Construct(ISaveRequestHandler& saveLoadCoordinator) {
    _saveLoadCoordinator = &saveLoadCoordinator;
}

void GameValues::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &GameValues::Construct);
}

void GameValues::SetData(PlayerData data) {
    // The record is repaired while still local and published only when complete, so no accessor
    // sees a negative balance or missing daily missions from it.
    auto record = std::make_unique<PlayerData>(std::move(data));
    if (!record->DailyMissionsProgressData) {
        record->DailyMissionsProgressData.emplace();
    }
    if (record->Coins < 0) {
        platform::Log::Error("[GameValues] the installed record holds a negative balance (" +
                             std::to_string(record->Coins) + "); it is set to 0");
        // Written straight to the field, so this repair fires no coin signal and requests no save.
        record->Coins = 0;
    }
    // Read before the move below, which leaves the local pointer null.
    const bool audioEnabled = record->AudioEnabled;
    GetState().data = std::move(record);
    EnableSound(audioEnabled);
}

// Gives access to the whole record. Writing Coins through it bypasses the clamp, the signal and
// the save request of SetCoins.
PlayerData& GameValues::Data() {
    return Record();
}
// Checks without creating a record or logging, unlike the accessors. It is also true after a
// fallback record was made.
bool GameValues::HasData() {
    return GetState().data != nullptr;
}

// Acts on the audio system alone and needs no record.
void GameValues::EnableSound(bool enable) {
    platform::AudioSystem::SetMasterVolume(enable ? 1.f : 0.f);
}

int GameValues::Coins() {
    return Record().Coins;
}

// The balance is stored first, so a listener that calls Coins() sees the new value. The save is
// requested after the signal, so record changes made by listeners during it are already in place.
void GameValues::SetCoins(int count) {
    const int balance = count < 0 ? 0 : count;
    Record().Coins = balance;
    Hub::CoinsValueChanged.Fire(balance);
    // Without a component, or before its Construct, the balance still changes and the signal still
    // fires; only the save request is left out.
    if (GameValues* component = Instance();
        component != nullptr && component->_saveLoadCoordinator != nullptr) {
        component->_saveLoadCoordinator->RequestSave();
    }
}

// A negative count lowers the balance, with SetCoins stopping at 0: 10 coins plus -25 gives -15,
// stored as 0.
void GameValues::AddCoins(int count) {
    SetCoins(SaturatingInt::Add(Coins(), count));
}
// Removing 30 from 20 gives -10, which SetCoins stores as 0. The shortfall is not reported, so the
// caller must compare with Coins() beforehand.
void GameValues::RemoveCoins(int count) {
    SetCoins(SaturatingInt::Subtract(Coins(), count));
}

int GameValues::CurrentLevel() {
    return Level(&PlayerData::CurrentLevel);
}
void GameValues::SetCurrentLevel(int level) {
    SetLevel(&PlayerData::CurrentLevel, level);
}
// Advances the counter behind CurrentLevel; the bonus and challenge counters stay as they are.
void GameValues::IncrementNormalLevel() {
    IncrementLevel(&PlayerData::CurrentLevel);
}
int GameValues::CurrentBonusLevel() {
    return Level(&PlayerData::CurrentBonusLevel);
}
void GameValues::SetCurrentBonusLevel(int level) {
    SetLevel(&PlayerData::CurrentBonusLevel, level);
}
void GameValues::IncrementBonusLevel() {
    IncrementLevel(&PlayerData::CurrentBonusLevel);
}
int GameValues::CurrentChallengeLevel() {
    return Level(&PlayerData::CurrentChallengeLevel);
}
void GameValues::SetCurrentChallengeLevel(int level) {
    SetLevel(&PlayerData::CurrentChallengeLevel, level);
}
void GameValues::IncrementChallengeLevel() {
    IncrementLevel(&PlayerData::CurrentChallengeLevel);
}

// The reference points into the record: SetCurrentCharacter changes the text seen through it, and
// SetData ends its life. Copy the id to keep it longer.
const std::string& GameValues::CurrentCharacter() {
    return Record().CurrentCharacterId;
}
void GameValues::SetCurrentCharacter(std::string id) {
    Record().CurrentCharacterId = std::move(id);
}
bool GameValues::AudioEnabled() {
    return Record().AudioEnabled;
}
// Stores the preference only. The volume follows at the next SetData, or at once if the caller
// also calls EnableSound.
void GameValues::SetAudioEnabled(bool enabled) {
    Record().AudioEnabled = enabled;
}
int GameValues::SessionCount() {
    return Record().SessionCount;
}
void GameValues::SetSessionCount(int count) {
    Record().SessionCount = count;
}
int GameValues::LevelCount() {
    return Record().LevelCount;
}
void GameValues::SetLevelCount(int count) {
    Record().LevelCount = count;
}
bool GameValues::RateUsPerformed() {
    return Record().RateUsPerformed;
}
void GameValues::SetRateUsPerformed(bool performed) {
    Record().RateUsPerformed = performed;
}
bool GameValues::FirstRateUsShown() {
    return Record().FirstRateUsShown;
}
void GameValues::SetFirstRateUsShown(bool shown) {
    Record().FirstRateUsShown = shown;
}
int GameValues::RateUsCounter() {
    return Record().RateUsCounter;
}
void GameValues::SetRateUsCounter(int counter) {
    Record().RateUsCounter = counter;
}
bool GameValues::HasNewShopItems() {
    return Record().HasNewShopItems;
}
void GameValues::SetHasNewShopItems(bool value) {
    Record().HasNewShopItems = value;
}
// Additions and removals go straight into the record, with no duplicate check here and no save
// request.
std::vector<std::string>& GameValues::UnlockedCharacters() {
    return Record().UnlockedCharacters;
}
std::vector<AdsToIdCount>& GameValues::CharacterAdsWatched() {
    return Record().CharacterAdsWatched;
}
int GameValues::UnlockedBonusLevelsCount() {
    return Record().UnlockedBonusLevelsCount;
}
void GameValues::SetUnlockedBonusLevelsCount(int count) {
    Record().UnlockedBonusLevelsCount = count;
}
bool GameValues::ShowNewBonusLevel() {
    return Record().ShowNewBonusLevel;
}
void GameValues::SetShowNewBonusLevel(bool value) {
    Record().ShowNewBonusLevel = value;
}
bool GameValues::HasNewSpecialLevels() {
    return Record().HasNewSpecialLevels;
}
void GameValues::SetHasNewSpecialLevels(bool value) {
    Record().HasNewSpecialLevels = value;
}
int GameValues::UnlockedChallengeLevelsCount() {
    return Record().UnlockedChallengeLevelsCount;
}
void GameValues::SetUnlockedChallengeLevelsCount(int count) {
    Record().UnlockedChallengeLevelsCount = count;
}
bool GameValues::ShowNewChallengeLevel() {
    return Record().ShowNewChallengeLevel;
}
void GameValues::SetShowNewChallengeLevel(bool value) {
    Record().ShowNewChallengeLevel = value;
}
bool GameValues::HasNewChallengeLevels() {
    return Record().HasNewChallengeLevels;
}
void GameValues::SetHasNewChallengeLevels(bool value) {
    Record().HasNewChallengeLevels = value;
}
types::RainbowPathState GameValues::RainbowPathState() {
    return Record().rainbowPathState;
}
void GameValues::SetRainbowPathState(types::RainbowPathState state) {
    Record().rainbowPathState = state;
}
int GameValues::RainbowPathLevelsCompleted() {
    return Record().RainbowPathLevelsCompleted;
}
void GameValues::SetRainbowPathLevelsCompleted(int count) {
    Record().RainbowPathLevelsCompleted = count;
}
bool GameValues::RainbowPathRewardReceived() {
    return Record().RainbowPathRewardReceived;
}
void GameValues::SetRainbowPathRewardReceived(bool value) {
    Record().RainbowPathRewardReceived = value;
}
int GameValues::RainbowPathCurrentPlayersCount() {
    return Record().RainbowPathCurrentPlayersCount;
}
void GameValues::SetRainbowPathCurrentPlayersCount(int count) {
    Record().RainbowPathCurrentPlayersCount = count;
}
int GameValues::RainbowPathPreviousPlayersCount() {
    return Record().RainbowPathPreviousPlayersCount;
}
void GameValues::SetRainbowPathPreviousPlayersCount(int count) {
    Record().RainbowPathPreviousPlayersCount = count;
}
int GameValues::RainbowPathAttemptCount() {
    return Record().RainbowPathAttemptCount;
}
void GameValues::SetRainbowPathAttemptCount(int count) {
    Record().RainbowPathAttemptCount = count;
}
int GameValues::RainbowPathAdsCount() {
    return Record().RainbowPathAdsCount;
}
void GameValues::SetRainbowPathAdsCount(int count) {
    Record().RainbowPathAdsCount = count;
}
std::vector<Progress::RainbowPathCharacter>& GameValues::RainbowPathCharacters() {
    return Record().RainbowPathCharacters;
}
bool GameValues::RainbowPathTutorialShowed() {
    return Record().RainbowPathTutorialShowed;
}
void GameValues::SetRainbowPathTutorialShowed(bool value) {
    Record().RainbowPathTutorialShowed = value;
}
// The time accessors go through the record's own methods rather than a plain field.
LocalDateTime GameValues::RainbowPathFailedTime() {
    return Record().RainbowPathFailedTime();
}
void GameValues::SetRainbowPathFailedTime(LocalDateTime value) {
    Record().SetRainbowPathFailedTime(value);
}
LocalDateTime GameValues::RainbowPathInvitedTime() {
    return Record().RainbowPathInvitedTime();
}
void GameValues::SetRainbowPathInvitedTime(LocalDateTime value) {
    Record().SetRainbowPathInvitedTime(value);
}
LocalDateTime GameValues::RainbowPathCompletedTime() {
    return Record().RainbowPathCompletedTime();
}
void GameValues::SetRainbowPathCompletedTime(LocalDateTime value) {
    Record().SetRainbowPathCompletedTime(value);
}
bool GameValues::CompletedWhenPlayed() {
    return Record().CompletedWhenPlayed;
}
void GameValues::SetCompletedWhenPlayed(bool value) {
    Record().CompletedWhenPlayed = value;
}
Progress::AchievementsProgressData& GameValues::AchievementsProgressData() {
    return Record().AchievementsProgressData;
}
Progress::DailyRewardsProgressData& GameValues::DailyRewardsProgressData() {
    return Record().DailyRewardsProgressData;
}
Progress::RainbowWheelProgressData& GameValues::RainbowWheelProgressData() {
    return Record().RainbowWheelProgressData;
}
// Repeats the check made in SetData, because a record created by the Record() fallback has not
// been through it. Existing progress is returned untouched.
Progress::DailyMissionsProgressData& GameValues::DailyMissionsProgressData() {
    auto& record = Record();
    if (!record.DailyMissionsProgressData) {
        record.DailyMissionsProgressData.emplace();
    }
    return *record.DailyMissionsProgressData;
}

// From here on the accessors use GetState() directly, so they neither create a record nor log, and
// SetData leaves their values alone.
bool GameValues::AlreadyStartInThisSession() {
    return GetState().alreadyStartInThisSession;
}
void GameValues::SetAlreadyStartInThisSession(bool value) {
    GetState().alreadyStartInThisSession = value;
}
bool GameValues::IsMapShownThisSession() {
    return GetState().isMapShownThisSession;
}
void GameValues::SetIsMapShownThisSession(bool value) {
    GetState().isMapShownThisSession = value;
}
int GameValues::CoinsRewardThisChallenge() {
    return GetState().coinsRewardThisChallenge;
}
// Kept apart from the balance: setting it adds no coins and fires no signal.
void GameValues::SetCoinsRewardThisChallenge(int coins) {
    GetState().coinsRewardThisChallenge = coins;
}
int GameValues::ReviveCount() {
    return GetState().reviveCount;
}
void GameValues::SetReviveCount(int count) {
    GetState().reviveCount = count;
}
float GameValues::CurrentProgress() {
    return GetState().currentProgress;
}
// Stored as given, without clamping to a range.
void GameValues::SetCurrentProgress(float progress) {
    GetState().currentProgress = progress;
}

} // namespace stopgo::frame::Data
