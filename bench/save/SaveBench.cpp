// What one save costs: the whole Save (stamp, serialise, the synced local write, the upload hand-off)
// and, on their own, the serialisation of the record (budget 0.2 ms) and the synced write, which
// the runner does at most once a frame. The record is the fullest one play makes: the whole skin
// catalogue, every achievement for a guest and for an account, a day of missions, a wheel and a rainbow path
// run.
#include "support/AllocationCounter.h"

#include "frame/platformservices/IPlatformCloudSaveService.h"
#include "frame/platformservices/NullAuthService.h"
#include "frame/saveload/CloudSaveLoadService.h"
#include "frame/saveload/LocalSaveLoadService.h"
#include "frame/saveload/PendingSaveConflictOverlayService.h"
#include "frame/saveload/PlayerDataText.h"
#include "frame/saveload/SaveLoadCoordinator.h"
#include "frame/state/GameValues.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/StaticReset.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace stopgo::bench {
namespace {

using frame::Data::Progress::PlayerData;

PlayerData PlayedRecord() {
    PlayerData record;
    record.Metadata = {"g06283746550916378234", 1840, 1'700'000'000'000};
    record.Coins = 48'210;
    record.CurrentLevel = 312;
    record.CurrentCharacterId = "skin_legendary_dragon";
    record.SessionCount = 320;
    record.LevelCount = 655;
    // The whole catalogue (48 skins), a third of it paid with ads.
    for (int i = 0; i < 48; ++i) {
        record.UnlockedCharacters.push_back("skin_" + std::to_string(i));
        if (i % 3 == 0) {
            record.CharacterAdsWatched.push_back({"skin_" + std::to_string(i), i % 5});
        }
    }
    for (int i = 0; i < 20; ++i) {
        record.RainbowPathCharacters.push_back({"skin_" + std::to_string(i), i, i % 3 == 0, i == 0});
    }
    record.rainbowPathInvitedTime = "11/14/2023 10:15:00 AM";
    auto& achievements = record.AchievementsProgressData;
    achievements.AccountsProgress.push_back({"g06283746550916378234", {}});
    for (int i = 0; i < 25; ++i) {
        achievements.GuestProgress.Achievements.push_back({"ach_" + std::to_string(i), false, true, i});
        achievements.AccountsProgress[0].Achievements.push_back(
            {"ach_" + std::to_string(i), i % 2 == 0, false, i * 10});
    }
    auto& missions = *record.DailyMissionsProgressData;
    missions.ChapterId = "chapter_7";
    missions.MissionDate = "2023-11-14";
    for (int i = 0; i < 5; ++i) {
        frame::Data::Progress::DailyMissionInstanceData mission;
        mission.InstanceId = "0f3c9a5e7b2d4c6a8e1f0b3d5c7a9e1" + std::to_string(i);
        mission.MissionId = "mission_" + std::to_string(i);
        mission.Target = 3 + i;
        mission.Progress = i;
        mission.RewardSoft = 150;
        mission.Description = "Complete {0} levels with a {1} skin";
        missions.Missions.push_back(mission);
    }
    for (int i = 0; i < 8; ++i) {
        record.RainbowWheelProgressData.FreeWheelModel.SegmentModels.push_back(
            {frame::Data::Progress::ERainbowWheelRewardType::Coins, 100 * i, ""});
        record.RainbowWheelProgressData.RewardedWheelModel.SegmentModels.push_back(
            {frame::Data::Progress::ERainbowWheelRewardType::CommonSkin, 1, "skin_" + std::to_string(i)});
    }
    return record;
}

// Takes every upload at once, as a fast network would, so the whole chain runs inside Save.
class InstantCloud final : public frame::IPlatformCloudSaveService {
public:
    void Load(const std::string&, std::function<void(bool, Bytes)> callback) override { callback(true, {}); }
    void Save(const std::string&, Bytes data, std::function<void(bool)> callback) override {
        _stored = std::move(data);
        callback(true);
    }
    void Delete(const std::string&, std::function<void(bool)> callback) override { callback(true); }

private:
    Bytes _stored;
};

// A data folder for the benchmark's Prefs; removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "stopgo-bench-XXXXXX").string();
        _path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void BM_SaveEndToEnd(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::Log::SetEnabled(false);
    {
        BenchFolder folder;
        platform::Prefs::Open(folder.Path());
        frame::NullAuthService auth;
        InstantCloud platformCloud;
        frame::LocalSaveLoadService local;
        frame::CloudSaveLoadService cloud{platformCloud};
        frame::PendingSaveConflictOverlayService overlay;
        frame::SaveLoadCoordinator coordinator{local, cloud, auth, overlay};
        coordinator.Synchronize(nullptr); // an empty cloud: a new record, uploads allowed
        frame::Data::GameValues::SetData(PlayedRecord());

        const std::uint64_t allocationsBefore = AllocationCounter::Count();
        for (auto _ : state) {
            coordinator.Save(nullptr);
        }
        state.counters["allocs_per_iter"] =
            benchmark::Counter(static_cast<double>(AllocationCounter::Count() - allocationsBefore),
                               benchmark::Counter::kAvgIterations);
        state.counters["bytes"] =
            static_cast<double>(frame::PlayerDataText::Write(coordinator.GetPlayerData()).size());
        platform::Prefs::Close();
    }
    platform::StaticReset::ResetAll();
}
BENCHMARK(BM_SaveEndToEnd)->Unit(benchmark::kMicrosecond);

void BM_SaveSerialiseRecord(benchmark::State& state) {
    const PlayerData record = PlayedRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame::PlayerDataText::Write(record));
    }
}
BENCHMARK(BM_SaveSerialiseRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveSyncedWrite(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::Log::SetEnabled(false);
    {
        BenchFolder folder;
        platform::Prefs::Open(folder.Path());
        frame::LocalSaveLoadService local;
        // Two versions in turn: Prefs writes nothing for a value it already holds.
        PlayerData record = PlayedRecord();
        const std::string first = frame::PlayerDataText::Write(record);
        ++record.Metadata.SaveVersion;
        const std::string second = frame::PlayerDataText::Write(record);
        bool odd = false;
        for (auto _ : state) {
            odd = !odd;
            benchmark::DoNotOptimize(local.SaveText(odd ? first : second));
        }
        platform::Prefs::Close();
    }
    platform::StaticReset::ResetAll();
}
BENCHMARK(BM_SaveSyncedWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveReadRecord(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    const std::string text = frame::PlayerDataText::Write(PlayedRecord());
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame::PlayerDataText::Read(text, "bench"));
    }
}
BENCHMARK(BM_SaveReadRecord)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stopgo::bench

BENCHMARK_MAIN();
