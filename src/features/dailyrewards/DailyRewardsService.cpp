/*
 * Runs the daily-rewards calendar on top of the saved progress record, which holds the number of
 * claimed days and the times of the last claims. Init, a resume and the per-frame date check all
 * lead to UpdateProgress, which starts a new cycle if due and notifies the listeners. Both kinds
 * of claim pass their own date check and then share Claim, which works out the result, advances
 * the record and notifies. The static table supplies the rewards and CharacterService the skins.
 */
#include "features/dailyrewards/DailyRewardsService.h"

#include "features/characters/CharacterService.h"
#include "frame/records/DailyRewardsProgressData.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/DailyRewardsStaticData.h"
#include "frame/staticdata/IStaticDataService.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/rx/FrameStreams.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "toolkit/components/ApplicationPauseListener.h"

#include <algorithm>
#include <string>
#include <vector>

namespace stopgo::features {

using platform::Clock;

namespace {
bool SameLocalDate(std::int64_t a, std::int64_t b) {
    // Year and day of the year together name one date: 23:59 and 00:01 two minutes later differ,
    // while 00:01 and 23:59 of the same day match.
    const std::tm x = Clock::ToLocal(a);
    const std::tm y = Clock::ToLocal(b);
    return x.tm_year == y.tm_year && x.tm_yday == y.tm_yday;
}
} // namespace

DailyRewardsService::DailyRewardsService(frame::IStaticDataService& staticDataService,
                                         CharacterService& characterService)
    : _staticDataService(staticDataService), _characterService(characterService) {}

DailyRewardsService::~DailyRewardsService() {
    Dispose();
}

void DailyRewardsService::Init() {
    // A second Init would create another pause listener object.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    // A malformed table is only logged and the calendar still runs; Claim refuses the missing day
    // when the player reaches it.
    if (!IsWellFormed(StaticData())) {
        platform::Log::Error("[DailyRewardsService] the reward table's days are not exactly 1 to " +
                             std::to_string(RewardsCount()) + "; a day without its config is never claimed");
    }
    // Catches up with a date that changed while the game was closed. Listeners added after this
    // call miss its notification and must read the state themselves.
    UpdateProgress();
    auto& listener = platform::GameObject::Create("DailyRewardsPauseListener")
                         .AddComponent<toolkit::ApplicationPauseListener>();
    _appPauseSubscription = listener.OnPause().Add([this](bool paused) {
        if (!paused) {
            UpdateProgress();
        }
    });
}

void DailyRewardsService::UpdateProgress() {
    auto& progress = ProgressData();
    // A negative count in the record would make the lookup of day count + 1 ask for day 0 or
    // lower.
    progress.ClaimedRewardsCount = std::max(0, progress.ClaimedRewardsCount);
    // With 7 rewards and 7 claimed, the count stays 7 for the rest of that day, so nothing more
    // can be claimed; on another date it drops to 0 and day 1 is next.
    if (progress.ClaimedRewardsCount >= RewardsCount() && !IsToday(progress.LastClaimTime)) {
        progress.ClaimedRewardsCount = 0; // a new cycle
    }
    // Raised after the reset, so listeners read the new cycle's count.
    _onRewardsUpdated.Invoke();
    WatchForMidnight();
}

void DailyRewardsService::WatchForMidnight() {
    // Time of the last UpdateProgress, not of the last frame. A clock moved back to a point after
    // it is still on the same local date, so nothing needs updating.
    _lastCheck = Clock::UtcNowSeconds();
    _nextMidnight = NextLocalMidnight(_lastCheck);
    // Checked on the game's clock each frame rather than timed once: a tester moving the clock
    // forward (or back) reaches the next date at once.
    _dateChangeSubscription = platform::FrameStreams::EveryUpdate([this] {
        const std::int64_t now = Clock::UtcNowSeconds();
        // One second of backward drift is tolerated: with _lastCheck at 1000, 999 passes and 998
        // triggers an update. UpdateProgress then sets both limits again, so the condition does
        // not hold on every following frame.
        if (now >= _nextMidnight || now < _lastCheck - 1) {
            UpdateProgress();
        }
    });
}

frame::Data::Progress::DailyRewardsProgressData& DailyRewardsService::ProgressData() const {
    return frame::Data::GameValues::DailyRewardsProgressData();
}

const frame::DailyRewardsStaticData& DailyRewardsService::StaticData() const {
    return _staticDataService.DailyRewardsStaticData();
}

int DailyRewardsService::RewardsCount() const {
    return static_cast<int>(StaticData().DailyRewards.size());
}

const frame::DailyChestConfig& DailyRewardsService::DailyChestConfig() const {
    return StaticData().DailyChest;
}

bool DailyRewardsService::CanClaimReward() const {
    const auto& progress = ProgressData();
    // The finished cycle stays closed until UpdateProgress resets the count, even if the date has
    // already changed.
    if (progress.ClaimedRewardsCount >= RewardsCount()) {
        return false;
    }
    return progress.LastClaimTime <= 0 || !IsToday(progress.LastClaimTime);
}

bool DailyRewardsService::TryClaimReward(DailyRewardClaimResult& result) {
    if (!CanClaimReward()) {
        return false;
    }
    const auto claimed = Claim(GetCurrentReward(), "claim");
    if (!claimed) {
        return false;
    }
    result = *claimed;
    return true;
}

// Advances the same counter as the regular claim: with day 3 claimed today, this gives day 4, and
// tomorrow's regular claim gives day 5. LastOneMoreRewardTime limits it to once per local date.
bool DailyRewardsService::TryClaimOneMoreReward(DailyRewardClaimResult& result) {
    if (!CanClaimOneMoreReward()) {
        return false;
    }
    const auto claimed = Claim(GetNextReward(), "one-more claim");
    if (!claimed) {
        return false;
    }
    ProgressData().LastOneMoreRewardTime = Clock::UtcNowSeconds();
    result = *claimed;
    return true;
}

// Common end of both claims. The date checks belong to the callers; this only refuses a null
// config, and what names the kind of claim in the log.
std::optional<DailyRewardClaimResult> DailyRewardsService::Claim(const frame::DailyRewardConfig* config,
                                                                 const char* what) {
    if (!config) {
        // A table with a gap or a repeated day: nothing is recorded, so nothing is lost either.
        platform::Log::Error(std::string("[DailyRewardsService] the ") + what + " of day " +
                             std::to_string(ProgressData().ClaimedRewardsCount + 1) +
                             " was refused: the reward table has no such day");
        return std::nullopt;
    }
    const DailyRewardClaimResult result = ResultOf(*config);
    auto& progress = ProgressData();
    // The record is complete before the listeners run, so they see the claimed day as claimed.
    progress.LastClaimTime = Clock::UtcNowSeconds();
    progress.ClaimedRewardsCount += 1;
    _onRewardsUpdated.Invoke();
    return result;
}

// Adds up what a day gives without touching the record. A skin that cannot be had is replaced by
// the fallback coins: a day of 100 coins with a chest of 20, a fallback of 50 and no common skin
// left gives 170.
DailyRewardClaimResult DailyRewardsService::ResultOf(const frame::DailyRewardConfig& config) const {
    DailyRewardClaimResult result;
    result.Day = config.Day;
    result.Coins = config.Coins;
    const int fallback = StaticData().FallbackCoinsAmount;
    if (config.DailyChest) {
        result.Coins += DailyChestConfig().Coins;
        const types::CharacterData* skin = nullptr;
        if (TryGetCommonSkinReward(skin)) {
            result.Skin = skin;
        } else {
            result.Coins += fallback;
        }
    }
    // Checked independently of the chest, so a day with both flags and no skin of either kind
    // receives the fallback twice.
    if (config.SpecialSkin) {
        const types::CharacterData* skin = nullptr;
        if (TryGetSpecialSkinReward(skin)) {
            result.Skin = skin;
        } else {
            result.Coins += fallback;
        }
    }
    return result;
}

const frame::DailyRewardConfig* DailyRewardsService::GetCurrentReward() const {
    return StaticData().GetRewardByDay(ProgressData().ClaimedRewardsCount + 1);
}

// Days are claimed in order, so the count alone is enough: a count of 3 means days 1 to 3 are
// claimed.
bool DailyRewardsService::IsClaimed(const frame::DailyRewardConfig& config) const {
    return ProgressData().ClaimedRewardsCount >= config.Day;
}

// At most one day passes this test, the one after the last claimed. IsOneMore tests the same day
// for the opposite case, when a claim was already made today, so the two never hold together.
bool DailyRewardsService::IsAvailable(const frame::DailyRewardConfig& config) const {
    const auto& progress = ProgressData();
    return config.Day == progress.ClaimedRewardsCount + 1 && !IsToday(progress.LastClaimTime);
}

bool DailyRewardsService::IsOneMore(const frame::DailyRewardConfig& config) const {
    const auto& progress = ProgressData();
    return config.Day == progress.ClaimedRewardsCount + 1 && IsToday(progress.LastClaimTime) &&
           CanClaimOneMoreReward();
}

bool DailyRewardsService::CanClaimOneMoreReward() const {
    const auto& progress = ProgressData();
    if (progress.ClaimedRewardsCount >= RewardsCount()) {
        return false;
    }
    return progress.LastOneMoreRewardTime <= 0 || !IsToday(progress.LastOneMoreRewardTime);
}

bool DailyRewardsService::HasCommonSkinReward() const {
    return _characterService.HasAnyCommonSkinReward();
}

bool DailyRewardsService::HasSpecialSkinReward() const {
    return _characterService.HasAnySpecialSkinReward();
}

bool DailyRewardsService::TryGetCommonSkinReward(const types::CharacterData*& skin) const {
    return _characterService.TryGetRandomCommonSkinReward(skin);
}

bool DailyRewardsService::TryGetSpecialSkinReward(const types::CharacterData*& skin) const {
    return _characterService.TryGetRandomSpecialSkinReward(skin);
}

// N entries that all fall within 1 to N without a repeat must fill every day, so no separate
// search for gaps is needed. Days 1, 2, 2 fail on the repeat and 1, 2, 4 on the range; an empty
// table passes.
bool DailyRewardsService::IsWellFormed(const frame::DailyRewardsStaticData& data) {
    std::vector<bool> seen(data.DailyRewards.size(), false);
    for (const auto& config : data.DailyRewards) {
        const auto index = static_cast<std::size_t>(config.Day - 1);
        // Day is tested first because day 0 turns into a huge unsigned index; the range test must
        // also come before seen is read.
        if (config.Day < 1 || index >= seen.size() || seen[index]) {
            return false;
        }
        seen[index] = true;
    }
    return true;
}

bool DailyRewardsService::IsToday(std::int64_t unixSeconds) {
    return SameLocalDate(unixSeconds, Clock::UtcNowSeconds());
}

// Works on calendar fields instead of adding 86400 seconds, since a local day with a clock change
// is not 24 hours long. FromLocal is relied on to carry a day past the month's end.
std::int64_t DailyRewardsService::NextLocalMidnight(std::int64_t unixSeconds) {
    std::tm local = Clock::ToLocal(unixSeconds);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_mday += 1;
    return Clock::FromLocal(local);
}

// Stops the frame check and the resume callback, which both capture this.
void DailyRewardsService::Dispose() {
    _dateChangeSubscription.Dispose();
    _appPauseSubscription.Dispose();
}

} // namespace stopgo::features
