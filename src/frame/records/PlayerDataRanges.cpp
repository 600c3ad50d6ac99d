/*
 * Brings the counters of a record into the range 0 to max, in place. Clamp makes one Clamper per
 * call and feeds it field after field by reference; the Clamper repairs a value and remembers that
 * it did, and that memory becomes the return value. Just the fields listed in Clamp are looked at,
 * so a new counter in the record needs a line of its own there.
 */
#include "frame/records/PlayerDataRanges.h"

#include "platform/core/Log.h"

#include <climits>
#include <string>

namespace stopgo::frame::Data::Progress {

namespace {
class Clamper {
public:
    explicit Clamper(std::string_view source) : _source(source) {}

    // With the default max, -5 becomes 0, 2000000000 becomes 1000000000, and 7 stays as it is
    // without a log line.
    void operator()(std::string_view name, int& value, int max = PlayerDataRanges::kMaxCounter) {
        const int clamped = value < 0 ? 0 : value > max ? max : value;
        if (clamped != value) {
            platform::Log::Error("[SaveLoad] " + _source + ": " + std::string(name) + " " +
                                 std::to_string(value) + " is out of range; read as " +
                                 std::to_string(clamped));
            value = clamped;
            _changed = true;
        }
    }
    bool Changed() const { return _changed; }

private:
    std::string _source;
    // Set by a repair and not cleared again, so one bad field is enough for the whole record to
    // count as changed.
    bool _changed = false;
};
} // namespace

bool PlayerDataRanges::Clamp(PlayerData& record, std::string_view source) {
    Clamper clamp(source);
    clamp("Metadata.SaveVersion", record.Metadata.SaveVersion, INT_MAX); // saves stop at the limit
    // A balance may use the whole int range, so with this limit a negative value is the one thing
    // that gets repaired.
    clamp("Coins", record.Coins, INT_MAX);
    clamp("CurrentLevel", record.CurrentLevel);
    clamp("SessionCount", record.SessionCount);
    clamp("LevelCount", record.LevelCount);
    clamp("RateUsCounter", record.RateUsCounter);
    clamp("CurrentBonusLevel", record.CurrentBonusLevel);
    clamp("UnlockedBonusLevelsCount", record.UnlockedBonusLevelsCount);
    clamp("RainbowPathLevelsCompleted", record.RainbowPathLevelsCompleted);
    clamp("RainbowPathCurrentPlayersCount", record.RainbowPathCurrentPlayersCount);
    clamp("RainbowPathPreviousPlayersCount", record.RainbowPathPreviousPlayersCount);
    clamp("RainbowPathAttemptCount", record.RainbowPathAttemptCount);
    clamp("RainbowPathAdsCount", record.RainbowPathAdsCount);
    clamp("CurrentChallengeLevel", record.CurrentChallengeLevel);
    clamp("UnlockedChallengeLevelsCount", record.UnlockedChallengeLevelsCount);
    // Taken by reference, so the repair lands in the record's own entry and not in a copy.
    for (auto& watched : record.CharacterAdsWatched) {
        clamp("CharacterAdsWatched.WatchedCount", watched.WatchedCount);
    }
    clamp("DailyRewardsProgressData.ClaimedRewardsCount",
          record.DailyRewardsProgressData.ClaimedRewardsCount);
    auto& wheel = record.RainbowWheelProgressData;
    clamp("RainbowWheelProgressData.FreeSpins", wheel.FreeSpins);
    clamp("RainbowWheelProgressData.LevelRewardCheckpoint", wheel.LevelRewardCheckpoint);
    clamp("RainbowWheelProgressData.RewardedSpinsUsed", wheel.RewardedSpinsUsed);
    // An empty optional is skipped and stays empty; it is not created here and does not count as a
    // change.
    if (auto& missions = record.DailyMissionsProgressData) {
        clamp("DailyMissionsProgressData.ChapterMissionsCompleted", missions->ChapterMissionsCompleted);
        clamp("DailyMissionsProgressData.ChapterRewardCycle", missions->ChapterRewardCycle);
        clamp("DailyMissionsProgressData.FreeRerollsUsed", missions->FreeRerollsUsed);
    }
    return clamp.Changed();
}

} // namespace stopgo::frame::Data::Progress
