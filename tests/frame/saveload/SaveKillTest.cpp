#include "frame/platformservices/NullAuthService.h"
#include "frame/platformservices/NullCloudSaveService.h"
#include "frame/saveload/CloudSaveLoadService.h"
#include "frame/saveload/LocalSaveLoadService.h"
#include "frame/saveload/PendingSaveConflictOverlayService.h"
#include "frame/saveload/SaveLoadCoordinator.h"
#include "frame/state/GameValues.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace stopgo::frame;
using stopgo::frame::Data::GameValues;
using stopgo::frame::Data::Progress::PlayerData;
using stopgo::platform::Log;
using stopgo::platform::LogLevel;
using stopgo::platform::Prefs;

namespace {

// Every field the child writes follows from the version, so a record mixed from two saves shows.
void Shape(PlayerData& record, int version) {
    record.Coins = version;
    record.CurrentLevel = version / 3;
    record.UnlockedCharacters.clear();
    for (int i = 0; i < version % 40; ++i) { // the text grows and shrinks from save to save
        record.UnlockedCharacters.push_back("skin-" + std::to_string(version) + "-" + std::to_string(i));
    }
}

bool IsShaped(const PlayerData& record) {
    PlayerData expected = record;
    Shape(expected, record.Metadata.SaveVersion);
    return expected == record;
}

// The game's save loop as fast as it goes: change the record, save, report the version once the
// save has called back. Runs until it is killed (or, orphaned, until the alarm).
[[noreturn]] void RunSavingChild(const std::filesystem::path& folder, int reportFd) {
    alarm(20);
    Log::SetSink([](LogLevel, std::string_view) {});
    Prefs::Open(folder);
    NullAuthService auth;
    NullCloudSaveService platformCloud;
    LocalSaveLoadService local;
    CloudSaveLoadService cloud{platformCloud};
    PendingSaveConflictOverlayService overlay;
    SaveLoadCoordinator coordinator{local, cloud, auth, overlay};
    coordinator.Synchronize(nullptr); // no cloud: completes at once with the local copy
    for (;;) {
        const int version = GameValues::Data().Metadata.SaveVersion + 1;
        Shape(GameValues::Data(), version);
        coordinator.Save([reportFd, version] {
            [[maybe_unused]] const auto written = write(reportFd, &version, sizeof version);
        });
    }
}

// The next version the child reports; 0 when it ended first.
int ReadReport(int fd) {
    int version = 0;
    return read(fd, &version, sizeof version) == static_cast<ssize_t>(sizeof version) ? version : 0;
}

// The highest version the child reported before it died, at least last.
int ReadReports(int fd, int last) {
    while (const int version = ReadReport(fd)) {
        last = version;
    }
    return last;
}

// One data folder and the child saving into it now.
struct Lane {
    stopgo::test::TemporaryFolder folder;
    pid_t child = -1;
    int reportFd = -1;
    int reported = 0; // the highest version reported saved, or read back, so far
};

TEST(SaveKillTest, KilledMidSaveTheNextStartReadsAWholeRecordWithAllReportedProgress) {
    // Several folders side by side, so one child's teardown overlaps the others' saving.
    constexpr int kLanes = 4;
    constexpr int kRounds = 50;
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Most kills come while the child saves (within a few saves of its first one); some come at
    // any moment of its start.
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 2000);
    std::bernoulli_distribution killDuringStart(0.1);

    std::vector<Lane> lanes(kLanes);
    int killsAfterProgress = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (Lane& lane : lanes) {
            int fds[2];
            ASSERT_EQ(pipe(fds), 0);
            lane.child = fork();
            ASSERT_GE(lane.child, 0);
            if (lane.child == 0) {
                close(fds[0]);
                RunSavingChild(lane.folder.Path(), fds[1]);
            }
            close(fds[1]);
            lane.reportFd = fds[0];
        }
        std::vector<int> firstReports;
        for (Lane& lane : lanes) {
            firstReports.push_back(killDuringStart(random) ? 0 : ReadReport(lane.reportFd));
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
            ASSERT_EQ(::kill(lane.child, SIGKILL), 0);
        }
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            Lane& lane = lanes[i];
            int status = 0;
            ASSERT_EQ(waitpid(lane.child, &status, 0), lane.child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
            const int last = ReadReports(lane.reportFd, firstReports[i]);
            close(lane.reportFd);
            if (last > lane.reported) {
                lane.reported = last;
                ++killsAfterProgress;
            }

            // The next start, as the game reads it.
            Prefs::Open(lane.folder.Path());
            LocalSaveLoadService local;
            const auto record = local.Load();
            Prefs::Close();
            ASSERT_TRUE(errors.empty()) << errors.front();
            if (lane.reported == 0) {
                continue;
            }
            ASSERT_TRUE(record.has_value());
            ASSERT_TRUE(IsShaped(*record)) << "a mixed record at version " << record->Metadata.SaveVersion;
            ASSERT_GE(record->Metadata.SaveVersion, lane.reported);
            lane.reported = record->Metadata.SaveVersion; // what the next child goes on from
        }
    }
    // The kills must have hit a saving game, not only starting ones.
    EXPECT_GE(killsAfterProgress, kLanes * kRounds / 2);
}

} // namespace
