// The saved record's JSON text: written on every save (budget 0.2 ms), read at start-up and on every
// cloud synchronisation. The record is a long-played one, so every list has entries.
#include "frame/records/PlayerData.h"
#include "platform/json/JsonRecord.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
using namespace stopgo::frame::Data;
using namespace stopgo::frame::Data::Progress;

// Builds one record and times it in both directions. The write benchmark turns it into text afresh
// in each iteration, while the read benchmark makes that text once before its loop and then parses
// it again and again. The builder uses fixed values, so both work on equal data, and both report
// the text's size as "bytes", which tells a slower serialiser from a bigger record.
PlayerData LongPlayedRecord() {
    PlayerData d;
    d.Metadata = {"g0123456789", 4812, 1700000000123};
    d.Coins = 48210;
    d.CurrentLevel = 412;
    d.CurrentCharacterId = "electric_blue";
    for (int i = 0; i < 45; ++i) {
        d.UnlockedCharacters.push_back("skin_" + std::to_string(i));
    }
    for (int i = 0; i < 6; ++i) {
        d.CharacterAdsWatched.push_back({"ads_skin_" + std::to_string(i), i});
    }
    // Entry 7 is the one with the last flag set: {"skin_7", 7, false, true}.
    for (int i = 0; i < 20; ++i) {
        d.RainbowPathCharacters.push_back({"skin_" + std::to_string(i), i, i % 3 == 0, i == 7});
    }
    d.rainbowPathFailedTime = "1/15/2024 3:04:05 PM";
    d.rainbowPathInvitedTime = "1/16/2024 9:00:00 AM";
    // The guest and the one account signed in on this device, each with every achievement.
    for (const char* user : {"guest", "g0123456789"}) {
        AccountAchievementsProgress account{user, {}};
        for (int i = 0; i < 25; ++i) {
            // The flags vary independently: entry 10 has both true and 370, entry 5 has false,
            // true and 185.
            account.Achievements.push_back(
                {"achievement_id_" + std::to_string(i), i % 2 == 0, i % 5 == 0, i * 37});
        }
        // The guest's progress has its own field, while an account goes into a list, so both
        // shapes end up in the text.
        if (account.UserId == "guest") {
            d.AchievementsProgressData.GuestProgress = account;
        } else {
            d.AchievementsProgressData.AccountsProgress.push_back(account);
        }
    }
    d.DailyRewardsProgressData = {5, 1700000000, 1699000000, 1700000500};
    for (auto* wheel :
         {&d.RainbowWheelProgressData.FreeWheelModel, &d.RainbowWheelProgressData.RewardedWheelModel}) {
        for (int i = 0; i < 8; ++i) {
            // Types cycle through 0, 1, 2, and type 0 leaves the text empty: segment 4 becomes
            // type 1, 200, "mint".
            wheel->SegmentModels.push_back(
                {static_cast<ERainbowWheelRewardType>(i % 3), 50 * i, i % 3 ? "mint" : ""});
        }
    }
    // Dereferenced unchecked: a default PlayerData must already hold this object.
    auto& missions = *d.DailyMissionsProgressData;
    missions.ChapterId = "chapter_2";
    missions.ClaimedChapterIds = {"chapter_1"};
    missions.MissionDate = "2024-01-15";
    missions.SetInstanceId = "0123456789abcdef0123456789abcdef";
    for (int i = 0; i < 3; ++i) {
        DailyMissionInstanceData mission;
        // 31 characters plus one digit give 32, the length of SetInstanceId.
        mission.InstanceId = "fedcba9876543210fedcba987654321" + std::to_string(i);
        mission.MissionId = "complete_levels_" + std::to_string(i);
        mission.Target = 3;
        mission.Progress = i;
        mission.RewardSoft = 75;
        mission.Description = "Complete {0} levels wearing a {1} skin";
        missions.Missions.push_back(mission);
    }
    missions.PendingChapterRewards = {{"ninja", 0}, {"", 1200}};
    return d;
}

void BM_WritePlayerData(benchmark::State& state) {
    const PlayerData record = LongPlayedRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = stopgo::platform::JsonRecord::Write(record);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WritePlayerData)->Unit(benchmark::kMicrosecond);

void BM_ReadPlayerData(benchmark::State& state) {
    const std::string text = stopgo::platform::JsonRecord::Write(LongPlayedRecord());
    // Made once outside the loop, like the text, so the timing covers the parse and the record's
    // destruction.
    const PlayerData fallback;
    for (auto _ : state) {
        PlayerData record = stopgo::platform::JsonRecord::Read(text, fallback, "saved record");
        benchmark::DoNotOptimize(record);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadPlayerData)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
