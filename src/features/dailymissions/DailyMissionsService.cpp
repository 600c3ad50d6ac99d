/*
 * Keeps the day's missions in step with the clock, the player's record and the game's events, and
 * pays what they earn. Start events take a snapshot of the run, and a finish event turns it into
 * progress if the player and the unlock still hold. Refresh is the one place that binds the state
 * to the current record, settles an ended day and arms the reset timer; mutating calls run it
 * first, and reads go through LiveState. The flags for refreshing, settling and chapter claiming
 * stop these steps from re-entering themselves. Until Init has found a chapter, progress and
 * claims do nothing.
 */
#include "features/dailymissions/DailyMissionsService.h"

#include "features/characters/CharacterService.h"
#include "features/dailymissions/DailyMissionsLifecycleListener.h"
#include "features/dailymissions/DailyMissionsRerolls.h"
#include "features/dailymissions/DailyMissionsState.h"
#include "frame/hub/Hub.h"
#include "frame/records/PlayerData.h"
#include "frame/services/IAdsService.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/LevelConfig.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "gameplay/flow/IRunningLevel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/rx/FrameStreams.h"
#include "platform/scene/GameObject.h"
#include "toolkit/singletons/Singleton.h"
#include "types/AdType.h"
#include "types/ChallengeFinishData.h"
#include "types/CharacterData.h"
#include "types/LevelData.h"
#include "types/LevelFinishData.h"

#include <algorithm>
#include <climits>

namespace stopgo::features {

using frame::Data::GameValues;
using frame::Data::Hub;
using frame::Data::Progress::DailyMissionType;
using Calendar = DailyMissionsCalendar;

namespace {
// Clears a guard when the scope ends, also when an error passes.
class Guard {
public:
    // The end of the scope sets the flag to false whatever it was before, so two guards on one
    // flag must not nest. Callers test the flag before they make one.
    explicit Guard(bool& flag) : _flag(flag) { _flag = true; }
    ~Guard() { _flag = false; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool& _flag;
};
} // namespace

// saveRequests, ads and characters may be null: saving is then skipped, ads count as unavailable,
// and rewards fall back to coins where the chapter allows it.
DailyMissionsService::DailyMissionsService(frame::IStaticDataService& staticData,
                                           frame::ISaveRequestHandler* saveRequests, frame::IAdsService* ads,
                                           CharacterService* characters)
    : _staticData(staticData), _saveRequests(saveRequests), _ads(ads), _characters(characters) {}

DailyMissionsService::~DailyMissionsService() {
    Dispose();
}

const frame::DailyMissionsSettings& DailyMissionsService::Settings() const {
    return _staticData.SettingsStaticData().DailyMissionsSettings;
}

// A second call returns at once, so nothing is subscribed twice. With no chapter configured the
// service stays uninitialised and its queries answer false or null.
void DailyMissionsService::Init() {
    if (_isInitialized) {
        return;
    }
    const auto& chapters = Settings().Chapters;
    if (std::none_of(chapters.begin(), chapters.end(), [](const auto& c) { return c.has_value(); })) {
        // Thrown here, this would stop every service after it in the start-up order.
        platform::Log::Error(std::string("[DailyMissionsService] ") + kSettingsMissing +
                             " The game runs without daily missions.");
        return;
    }
    // Set before the first Refresh below, which returns at once while this is false.
    _isInitialized = true;
    // The state function goes through LiveState, so the rerolls see null instead of a state over a
    // replaced record. Persisting also raises OnMissionsChanged, while the separate notify raises
    // it without a save, for when only the busy state changed.
    _rerolls = std::make_unique<DailyMissionsRerolls>(
        Settings(), [this] { return LiveState() ? _state : nullptr; }, [this] { Refresh(); },
        [this] { PersistAndNotify(); }, [this] { _onMissionsChanged.Invoke(); },
        [this](const std::string& placement, std::function<void(bool)> onFinished) {
            // Without an ads service this is false, which the caller receives as AdUnavailable.
            return _ads && _ads->TryShowRewarded({}, placement, std::move(onFinished));
        },
        [this] { return _ads && (_ads->IsRewardedPlaying() || _ads->IsInterstitialPlaying()); },
        [](int n) { return platform::Random::Range(0, n); }, [this] { return IsEvening(); });
    _subscriptions +=
        _rerolls->OnResult().Add([this](DailyMissionsRerollResult r) { _onRerollResult.Invoke(r); });
    // OnAdCompleted skips the reroll placement, so this is where a paid reroll advances WatchAds:
    // one ad gives 1, and an ad whose reroll could not be applied gives 0.
    _subscriptions += _rerolls->OnRewardedRerollCompleted().Add([this] {
        if (_isInitialized && IsUnlocked()) {
            Record(DailyMissionType::WatchAds, 1);
        }
    });
    Refresh();

    // From here on, signals that leave or restart a level close the run, so a finish arriving
    // without a new start is not counted.
    _subscriptions += Hub::LevelLoaded.Subscribe([this](int, const types::LevelData&) { CloseRun(); });
    _subscriptions += Hub::ChallengeLevel.Subscribe([this](int) { CloseRun(); });
    _subscriptions += Hub::Restart.Subscribe([this](const types::LevelFinishData&) { CloseRun(); });
    _subscriptions += Hub::LevelFailed.Subscribe([this] { CloseRun(); });
    _subscriptions +=
        Hub::ChallengeRestartAnalytic.Subscribe([this](const types::ChallengeFinishData&) { CloseRun(); });
    _subscriptions +=
        Hub::LevelStartedAnalytic.Subscribe([this](const types::LevelData& level) { StartRun(&level); });
    _subscriptions += Hub::ChallengeLevelStartedAnalytic.Subscribe(
        [this](const types::LevelData& level) { StartRun(&level); });
    // A revive outside an open run is ignored; inside one it rules out the mission for levels
    // without a revive.
    _subscriptions += Hub::Revive.Subscribe([this] {
        if (_runOpen) {
            _runRevived = true;
        }
    });
    _subscriptions += Hub::LevelFinish.Subscribe(
        [this](const types::LevelFinishData& data) { OnLevelFinish(data.ReviveCount); });
    _subscriptions += Hub::ChallengeLevelFinishAnalytic.Subscribe(
        [this](const types::ChallengeFinishData&) { OnChallengeFinish(); });
    _subscriptions += Hub::AdCompleted.Subscribe([this](types::AdType type, const std::string& placement) {
        OnAdCompleted(static_cast<int>(type), placement);
    });

    // Refreshing on resume and on regained focus catches a reset that passed while the game was
    // away.
    auto& listener = platform::GameObject::Create("DailyMissionsLifecycleListener")
                         .AddComponent<DailyMissionsLifecycleListener>();
    _subscriptions += listener.OnPause().Add([this](bool paused) {
        if (!paused) {
            Refresh();
        }
    });
    _subscriptions += listener.OnFocus().Add([this](bool focused) {
        if (focused) {
            Refresh();
        }
    });
    // Unscaled, so the day still turns while the game's time scale is 0 (no network).
    _subscriptions += platform::FrameStreams::Interval(
        1.f, [this] { Refresh(); }, platform::TimeBase::Unscaled);
}

DailyMissionsState* DailyMissionsService::LiveState() const {
    // A loaded or synchronised record replaces the one the state was made over; until the next
    // refresh makes a new state, the old one must not be read.
    if (!_state || !GameValues::HasData()) {
        return nullptr;
    }
    const auto& record = GameValues::Data().DailyMissionsProgressData;
    // Compares addresses, not contents: a new record with equal values still makes the state
    // stale.
    return record && &*record == &_state->ProgressData() ? _state.get() : nullptr;
}

// Calls made during a refresh or a settlement are dropped, so a listener cannot swap the state or
// the set under the code that is running.
void DailyMissionsService::Refresh() {
    if (!_isInitialized || !GameValues::HasData() || _isRefreshing || _isSettling) {
        return;
    }
    Guard guard(_isRefreshing);
    auto& record = GameValues::DailyMissionsProgressData();
    if (!_state || &_state->ProgressData() != &record) {
        // A new state object also makes an ad action started over the old one end as Expired.
        _state = std::make_shared<DailyMissionsState>(&Settings(), &record);
    }
    const LocalTime now = LocalNow();
    bool settled = false;
    // Completed missions left unclaimed at the reset are paid, not lost.
    if (const auto stored = Calendar::ParseDate(record.MissionDate);
        stored && *stored < Calendar::GetMissionDate(Settings(), now)) {
        // Done before the state's own refresh, while the record still carries the old date. Stored
        // day 10 with mission day 11 settles; equal days, a stored day ahead of the clock or an
        // unreadable date do not.
        settled = Settle();
    }
    const bool changed = _state->Refresh(now);
    const bool evening = IsEvening();
    // The turn to evening swaps rerolls for completion by ad without touching the record, so
    // listeners are told but nothing is saved.
    const bool eveningFlipped = evening != _lastEvening;
    _lastEvening = evening;
    if (settled || changed) {
        PersistAndNotify();
    } else if (eveningFlipped) {
        _onMissionsChanged.Invoke();
    }
    ScheduleReset(now);
}

void DailyMissionsService::ScheduleReset(LocalTime now) {
    const LocalTime next = Calendar::GetNextReset(Settings(), now);
    // Refresh comes here about once a second; without this test the timer would be rebuilt each
    // time. If the clock is moved but the next reset stays the same, the old timer stays too, and
    // the one-second refresh catches the reset.
    if (_scheduledReset && *_scheduledReset == next) {
        return;
    }
    _midnightTimer.Dispose();
    _scheduledReset = next;
    _midnightTimer = platform::FrameStreams::Timer(
        static_cast<float>(next - now),
        [this] {
            _scheduledReset.reset(); // spent: the refresh sets the next one
            Refresh();
        },
        platform::TimeBase::Unscaled);
}

void DailyMissionsService::PersistAndNotify() {
    if (_saveRequests) {
        _saveRequests->RequestSave();
    }
    _onMissionsChanged.Invoke();
}

// Pays every claimable mission, then any chapter reward; in this order a chapter that the claims
// make ready is paid in the same pass. It does not save: the caller does, when this returns true.
bool DailyMissionsService::Settle() {
    if (_isSettling || !LiveState()) {
        return false;
    }
    Guard guard(_isSettling);
    int coins = 0;
    const bool claimed = _state->TryClaimAllRewards(coins);
    if (coins > 0) {
        GameValues::AddCoins(coins);
    }
    const bool granted = GrantReadyChapterRewards();
    return claimed || granted;
}

// ---- Gameplay signals ------------------------------------------------------------------------------

void DailyMissionsService::StartRun(const types::LevelData* level) {
    // These fields are fixed at the start and judged at the finish. A null level leaves the run
    // closed.
    _runOpen = level != nullptr;
    // Kept as an address to recognise the profile: if the player data is replaced during the run,
    // the finish does not count.
    _runProfile = GameValues::HasData() ? &GameValues::Data() : nullptr;
    _runRevived = false;
    // A run begun before missions were unlocked stays out, even if finishing it reaches the
    // required level.
    _runEligible = _isInitialized && IsUnlocked();
    _runType = level ? level->levelType : types::LevelType::Normal;
    _runRarity.reset();
    if (_characters) {
        if (const auto* skin = _characters->CurrentCharacter()) {
            // Taken now, so changing the character during the run does not change which rarity
            // mission it serves.
            _runRarity = skin->Rarity;
        }
    }
    _runDifficulty.reset();
    // Difficulty is read for normal levels only; for the others it stays empty, as it does when no
    // level config can be found.
    if (_runType == types::LevelType::Normal) {
        if (auto* running = toolkit::UtilityPlugin::Singleton<gameplay::IRunningLevel>::Instance()) {
            if (const auto* config = running->CurrentLevelConfig()) {
                _runDifficulty = config->difficulty;
            }
        }
    }
}

// Requires the conditions at the start and again now, with the same player data in place.
bool DailyMissionsService::IsRunRecordable() const {
    return _runOpen && _runEligible && _isInitialized && IsUnlocked() && GameValues::HasData() &&
           &GameValues::Data() == _runProfile;
}

void DailyMissionsService::OnLevelFinish(int reviveCount) {
    // Challenges are left to OnChallengeFinish, which keeps the run open for it and avoids
    // counting one run twice.
    if (!_runOpen || _runType == types::LevelType::Challenge) {
        return;
    }
    // Read before CloseRun, because the test needs the run to be open. The type, revive, rarity
    // and difficulty fields are used after it, so CloseRun must leave them alone.
    const bool recordable = IsRunRecordable();
    CloseRun();
    if (!recordable) {
        return;
    }
    // A level that ends after the reset counts towards the new day's set, wherever it began.
    Refresh();
    if (!LiveState()) {
        return;
    }
    bool changed = false;
    if (_runType == types::LevelType::Normal) {
        // One finish can advance several missions. A hard level without a revive, played with a
        // known rarity, makes four calls: levels, levels without revive, rarity and hard levels.
        // The |= runs each call even when an earlier one already changed something, and they share
        // one save.
        changed |= _state->AddProgress(DailyMissionType::CompleteLevels, 1);
        // Both sources must agree: no Revive signal during the run and a count of 0 in the finish
        // data.
        if (!_runRevived && reviveCount == 0) {
            changed |= _state->AddProgress(DailyMissionType::CompleteLevelsWithoutRevive, 1);
        }
        if (_runRarity) {
            changed |= _state->AddProgress(DailyMissionType::CompleteLevelsWithRarity, 1, _runRarity);
        }
        if (_runDifficulty == types::Difficulty::hard) {
            changed |= _state->AddProgress(DailyMissionType::CompleteHardLevels, 1);
        } else if (_runDifficulty == types::Difficulty::veryHard) {
            changed |= _state->AddProgress(DailyMissionType::CompleteSuperHardLevels, 1);
        }
    } else {
        // Whatever is neither normal nor a challenge counts as a bonus level, and not towards
        // CompleteLevels.
        changed |= _state->AddProgress(DailyMissionType::CompleteBonusLevels, 1);
    }
    if (changed) {
        PersistAndNotify();
    }
}

void DailyMissionsService::OnChallengeFinish() {
    if (!_runOpen || _runType != types::LevelType::Challenge) {
        return;
    }
    const bool recordable = IsRunRecordable();
    CloseRun();
    if (recordable) {
        Record(DailyMissionType::CompleteChallenges, 1);
    }
}

void DailyMissionsService::OnAdCompleted(int adType, const std::string& placement) {
    const auto type = static_cast<types::AdType>(adType);
    // Other ad types do not count, nor does an ad watched before the unlock.
    if (!_isInitialized || !IsUnlocked() ||
        (type != types::AdType::Rewarded && type != types::AdType::Interstitial)) {
        return;
    }
    const auto& s = Settings();
    // The missions' own ads count only through an applied reroll.
    if (placement == s.RerollPlacement || placement == s.CompletePlacement ||
        placement == s.RefreshPlacement) {
        return;
    }
    Record(DailyMissionType::WatchAds, 1);
}

void DailyMissionsService::Record(DailyMissionType type, int amount,
                                  std::optional<types::CharacterRarity> rarity) {
    // Today's set must be in place before progress is added. This may save and notify by itself,
    // apart from the save below.
    Refresh();
    if (LiveState() && _state->AddProgress(type, amount, rarity)) {
        PersistAndNotify();
    }
}

// ---- Claims and chapter rewards --------------------------------------------------------------------

bool DailyMissionsService::CanClaimReward(std::string_view instanceId) const {
    // Claims wait while an ad is playing or an action is pending, so the set an ad is about to
    // change is not altered beneath it.
    return _isInitialized && !IsRerollBusy() && !_isSettling && LiveState() &&
           _state->CanClaimReward(instanceId);
}

bool DailyMissionsService::ClaimReward(std::string_view instanceId) {
    // If the day turns here, Refresh settles the old set first, and a claim for one of its
    // missions then usually finds nothing and returns false.
    Refresh();
    if (!GameValues::HasData() || !CanClaimReward(instanceId)) {
        return false;
    }
    {
        // The scope ends before PersistAndNotify, so listeners that ask whether a claim is
        // possible are not told no because of this one.
        Guard guard(_isSettling);
        int coins = 0;
        if (!_state->TryClaimReward(instanceId, coins)) {
            return false;
        }
        if (coins > 0) {
            GameValues::AddCoins(coins);
        }
        GrantReadyChapterRewards();
    }
    PersistAndNotify();
    return true;
}

bool DailyMissionsService::CanClaimAllRewards() const {
    return _isInitialized && !IsRerollBusy() && !_isSettling && LiveState() && _state->HasClaimableRewards();
}

bool DailyMissionsService::ClaimAllRewards() {
    Refresh();
    // Settle is false when nothing was paid, and then there is no save or notification.
    if (!GameValues::HasData() || !CanClaimAllRewards() || !Settle()) {
        return false;
    }
    PersistAndNotify();
    return true;
}

bool DailyMissionsService::IsChapterRewardGrantable() const {
    if (!_isInitialized || _isClaimingChapter || !LiveState() || !_state->CanClaimChapterReward()) {
        return false;
    }
    // Used without a null check: this relies on CanClaimChapterReward being true only when there
    // is a current chapter.
    const auto* chapter = _state->CurrentChapter();
    if (!chapter->HasCharacterReward()) {
        return true;
    }
    // A chapter whose skin is not in the catalogue is never granted.
    return !chapter->RewardCharacter.Id.empty() && _characters &&
           _characters->GetCharacterDataById(chapter->RewardCharacter.Id) != nullptr;
}

bool DailyMissionsService::GrantOneChapterReward(DailyMissionsChapterClaimResult& result) {
    // Cleared first, so a failed grant leaves no reward from an earlier call.
    result = {};
    if (!GameValues::HasData() || !IsChapterRewardGrantable()) {
        return false;
    }
    // The reward is worked out before the claim, since the claim may change which chapter is
    // current.
    const auto* chapter = _state->CurrentChapter();
    const bool character = chapter->HasCharacterReward();
    const types::CharacterData* skin = nullptr;
    if (character) {
        skin = _characters->GetCharacterDataById(chapter->RewardCharacter.Id);
    } else if (_characters) {
        // With no character configured, a random special skin is tried; if none is found, skin
        // stays null and coins are paid.
        _characters->TryGetRandomSpecialSkinReward(skin);
    }
    // A chapter pays a skin or coins, not both. With RewardSoft at 500, finding a skin gives 0
    // coins and finding none gives 500.
    const int coins = skin ? 0 : chapter->RewardSoft;
    Guard guard(_isClaimingChapter);
    // Claimed before anything is handed out, so a refusal pays nothing.
    if (!_state->TryClaimChapterReward(Calendar::GetMissionDate(Settings(), LocalNow()))) {
        return false;
    }
    if (skin && _characters) {
        if (character) {
            _characters->UnlockDailyMissionsReward(skin->Id);
        } else {
            _characters->UnlockCharacter(skin->Id);
        }
    }
    if (coins > 0) {
        GameValues::AddCoins(coins);
    }
    result.Skin = skin;
    result.Coins = coins;
    return true;
}

bool DailyMissionsService::GrantReadyChapterRewards() {
    bool any = false;
    DailyMissionsChapterClaimResult result;
    // Repeats in case a grant leaves another chapter ready, and stops at the first one that cannot
    // be granted.
    while (IsChapterRewardGrantable() && GrantOneChapterReward(result)) {
        frame::Data::Progress::DailyMissionsChapterRewardData entry;
        // The reward is already paid; the entry is kept in the record so that it can be shown
        // later, even after a restart once saved. An empty id marks a coin reward.
        entry.CharacterId = result.Skin ? result.Skin->Id : std::string();
        entry.Coins = result.Coins;
        _state->ProgressData().PendingChapterRewards.push_back(std::move(entry));
        any = true;
    }
    return any;
}

// Hands out the oldest paid reward for display and removes it, so each is shown once. It pays
// nothing, and asks for a save without notifying listeners.
bool DailyMissionsService::TryTakeChapterRewardPresentation(DailyMissionsChapterClaimResult& result) {
    result = {};
    if (!LiveState() || !GameValues::HasData() || _state->ProgressData().PendingChapterRewards.empty()) {
        return false;
    }
    auto& pending = _state->ProgressData().PendingChapterRewards;
    // Must be a copy, because the erase below would leave a reference pointing at a removed or
    // shifted element.
    const auto entry = pending.front();
    pending.erase(pending.begin());
    // A character no longer in the catalogue gives a null Skin, while the call still returns true.
    result.Skin = entry.CharacterId.empty() || !_characters
                      ? nullptr
                      : _characters->GetCharacterDataById(entry.CharacterId);
    result.Coins = entry.Coins;
    if (_saveRequests) {
        _saveRequests->RequestSave();
    }
    return true;
}

// ---- Queries ---------------------------------------------------------------------------------------

bool DailyMissionsService::IsUnlocked() const {
    // Reaching the required level exactly is enough.
    return GameValues::HasData() && GameValues::CurrentLevel() >= RequiredCoreLevels;
}

bool DailyMissionsService::IsEvening() const {
    return _isInitialized && Calendar::IsEvening(Settings(), LocalNow());
}

frame::Data::Progress::DailyMissionsProgressData* DailyMissionsService::ProgressData() const {
    // Null means there is no usable record now. The pointer should not be kept, as a
    // synchronisation can replace the record.
    return LiveState() ? &_state->ProgressData() : nullptr;
}

const frame::DailyMissionsChapterConfig* DailyMissionsService::CurrentChapter() const {
    return LiveState() ? _state->CurrentChapter() : nullptr;
}

const frame::DailyMissionsDayConfig*
DailyMissionsService::GetDayForDate(DailyMissionsCalendar::Date missionDate) const {
    return LiveState() ? _state->GetDayForDate(missionDate) : nullptr;
}

bool DailyMissionsService::HasUnclaimedRewards() const {
    return _isInitialized && LiveState() && _state->HasClaimableRewards();
}

bool DailyMissionsService::HasUnseenUnlock() const {
    return _isInitialized && IsUnlocked() && LiveState() && !_state->ProgressData().HasOpenedScreen;
}

void DailyMissionsService::MarkScreenOpened() {
    // False once the flag is set, so reopening the screen does not save again.
    if (HasUnseenUnlock()) {
        _state->ProgressData().HasOpenedScreen = true;
        PersistAndNotify();
    }
}

bool DailyMissionsService::IsSetClaimed() const {
    return LiveState() && _state->IsSetClaimed();
}

bool DailyMissionsService::CanRefreshCompletedSet() const {
    return _isInitialized && !_isSettling && _rerolls && _rerolls->CanRefreshCompletedSet();
}

void DailyMissionsService::RefreshCompletedSet() {
    if (_rerolls) {
        // The returned result is dropped here; it reaches listeners through OnRerollResult, as it
        // does for Reroll and CompleteWithAd.
        _rerolls->RefreshCompletedSet();
    }
}

bool DailyMissionsService::HasFreeReroll() const {
    return _rerolls && _rerolls->HasFreeReroll();
}

bool DailyMissionsService::IsRerollBusy() const {
    return _rerolls && _rerolls->IsBusy();
}

bool DailyMissionsService::CanReroll(std::string_view instanceId) const {
    return !IsEvening() && _rerolls && _rerolls->CanReroll(instanceId);
}

void DailyMissionsService::Reroll(const std::string& instanceId) {
    if (_rerolls) {
        _rerolls->Reroll(instanceId);
    }
}

bool DailyMissionsService::CanCompleteWithAd(std::string_view instanceId) const {
    return IsEvening() && _rerolls && _rerolls->CanCompleteWithAd(instanceId);
}

void DailyMissionsService::CompleteWithAd(const std::string& instanceId) {
    if (_rerolls) {
        _rerolls->CompleteWithAd(instanceId);
    }
}

void DailyMissionsService::Dispose() {
    // Cleared first, so a Refresh reached during the shutdown does nothing.
    _isInitialized = false;
    if (_rerolls) {
        // The object is disposed but kept, so later calls still have something to ask and get
        // Busy.
        _rerolls->Dispose();
    }
    _midnightTimer.Dispose();
    _subscriptions.DisposeAll();
}

} // namespace stopgo::features
