#pragma once

#include "features/dailyrewards/DailyRewardClaimResult.h"
#include "frame/services/IDailyRewardsService.h"
#include "platform/di/IDisposable.h"
#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"

#include <cstdint>
#include <optional>

namespace stopgo::frame {
class IStaticDataService;
struct DailyChestConfig;
struct DailyRewardConfig;
struct DailyRewardsStaticData;
} // namespace stopgo::frame
namespace stopgo::frame::Data::Progress {
struct DailyRewardsProgressData;
}
namespace stopgo::types {
struct CharacterData;
}

namespace stopgo::features {

class CharacterService;

// The daily-rewards calendar: one reward per local calendar day from the packaged table, days
// claimed strictly in order, the cycle starting again at day 1 on the day after the last one was
// claimed; once a day the next day may also be taken at once (the one-more reward). It decides
// what may be claimed, computes what a claim gives and records it in the saved record; it pays
// nothing (the daily-rewards screen does). Dates are local dates on the game's clock, compared for
// equality only, so a claim stored "in the future" (the clock was set back) still opens today's.
class DailyRewardsService final : public frame::IDailyRewardsService, public platform::di::IDisposable {
public:
    DailyRewardsService(frame::IStaticDataService& staticDataService, CharacterService& characterService);
    ~DailyRewardsService() override;

    // Once: UpdateProgress, then again at every resume of the application.
    void Init() override;
    // Starts a new cycle once the last day is claimed and the date has changed, tells the listeners,
    // and watches for the next local midnight (on the game's clock, so a moved clock counts too).
    void UpdateProgress();

    platform::CallbackList<>& OnRewardsUpdated() { return _onRewardsUpdated; }

    frame::Data::Progress::DailyRewardsProgressData& ProgressData() const;
    const frame::DailyRewardsStaticData& StaticData() const;
    int RewardsCount() const;
    const frame::DailyChestConfig& DailyChestConfig() const;

    bool CanClaimReward() const;
    // Claims the next day when CanClaimReward holds; false, with result untouched, otherwise.
    bool TryClaimReward(DailyRewardClaimResult& result);
    // The config of day ClaimedRewardsCount + 1; null past the last day or when the table has no such
    // day.
    const frame::DailyRewardConfig* GetCurrentReward() const;
    const frame::DailyRewardConfig* GetNextReward() const { return GetCurrentReward(); }
    bool IsClaimed(const frame::DailyRewardConfig& config) const;
    bool IsAvailable(const frame::DailyRewardConfig& config) const;
    bool IsOneMore(const frame::DailyRewardConfig& config) const;
    bool CanClaimOneMoreReward() const;
    bool TryClaimOneMoreReward(DailyRewardClaimResult& result);

    bool HasCommonSkinReward() const;
    bool HasSpecialSkinReward() const;
    bool TryGetCommonSkinReward(const types::CharacterData*& skin) const;
    bool TryGetSpecialSkinReward(const types::CharacterData*& skin) const;

    // Whether the table's days are exactly 1 to N, each once.
    static bool IsWellFormed(const frame::DailyRewardsStaticData& data);
    // Whether unixSeconds falls on today's local date (the game's clock).
    static bool IsToday(std::int64_t unixSeconds);
    // The next local midnight after unixSeconds.
    static std::int64_t NextLocalMidnight(std::int64_t unixSeconds);

    void Dispose() override;

private:
    std::optional<DailyRewardClaimResult> Claim(const frame::DailyRewardConfig* config, const char* what);
    DailyRewardClaimResult ResultOf(const frame::DailyRewardConfig& config) const;
    void WatchForMidnight();

    platform::CallbackList<> _onRewardsUpdated;
    frame::IStaticDataService& _staticDataService;
    CharacterService& _characterService;
    platform::Subscription _dateChangeSubscription;
    platform::Subscription _appPauseSubscription;
    bool _isInitialized = false;
    std::int64_t _nextMidnight = 0;
    std::int64_t _lastCheck = 0;
};

} // namespace stopgo::features
