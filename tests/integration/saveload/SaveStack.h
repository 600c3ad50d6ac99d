/*
 * Gives the save tests a fixture that joins the local, cloud, sign-in and overlay services in one
 * coordinator. Tests plant copies in the two stores, start a synchronisation and step the game
 * until the callback turns a flag true. Stored copies are read back from the preferences and the
 * cloud file without going through the save services, so a check does not rest on what the
 * coordinator believes. A wrapper between the cloud save service and the platform's counts the
 * calls that get through.
 */
#pragma once

// The save services over the games-platform stand-in, on a headless game with its own data folder:
// what a test drives and what it reads back (the two stored copies, the uploads, the log).

#include "frame/platformservices/IPlatformCloudSaveService.h"
#include "frame/saveload/CloudSaveLoadService.h"
#include "frame/saveload/LocalSaveLoadService.h"
#include "frame/saveload/PendingSaveConflictOverlayService.h"
#include "frame/saveload/PlayerDataText.h"
#include "frame/saveload/SaveLoadCoordinator.h"
#include "frame/state/GameValues.h"
#include "integration/platformservices/GamesPlatformAuthService.h"
#include "integration/platformservices/GamesPlatformCloudSaveService.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/sdk/dev/AtomicFile.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/games/GamesPlatformSdk.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace stopgo::integration::testing {

using frame::Data::GameValues;
using frame::Data::Progress::PlayerData;

// Passes every call on to the platform's cloud service and counts the uploads.
class CountingCloud final : public frame::IPlatformCloudSaveService {
public:
    // Keeps only a reference, so the wrapped service must outlive this object.
    explicit CountingCloud(frame::IPlatformCloudSaveService& inner) : _inner(inner) {}
    void Load(const std::string& name, std::function<void(bool, Bytes)> callback) override {
        ++loads;
        _inner.Load(name, std::move(callback));
    }
    void Save(const std::string& name, Bytes data, std::function<void(bool)> callback) override {
        // Counted before the call goes on, so an upload that fails or never answers counts too.
        ++uploads;
        _inner.Save(name, std::move(data), std::move(callback));
    }
    void Delete(const std::string& name, std::function<void(bool)> callback) override {
        ++deletes;
        _inner.Delete(name, std::move(callback));
    }
    int loads = 0;
    int uploads = 0;
    int deletes = 0;

private:
    frame::IPlatformCloudSaveService& _inner;
};

// GoogleTest builds a new fixture for each test, so counters and log start empty; rounds of a loop
// inside one test share them, along with the stored copies.
class SaveStackTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kNowSeconds = 1'700'000'000;

    void SetUp() override {
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view message) {
            // Info lines are dropped, so Logged can find only messages of the other levels.
            if (level != platform::LogLevel::Info) {
                log.emplace_back(message);
            }
        });
        // Pins the clock, so the time stamped on a save can be compared exactly.
        platform::Clock::SetOverride(kNowSeconds);
    }

    static void Set(std::string_view key, platform::Json value) {
        platform::DevSettings::SetOverride("games", key, std::move(value));
    }
    static void SetSwitch(std::string_view group, std::string_view operation, bool on) {
        // Starts from the group's current switches, because Set stores a value for the whole group
        // and writing one switch alone would drop the others.
        platform::Json switches =
            platform::DevSettings::Section("games").value(group, platform::Json::object());
        switches[std::string(operation)] = on;
        Set(group, switches);
    }

    // The answer may take several frames, so this steps until it comes. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void SignIn() {
        bool done = false;
        auth.Authenticate([&] { done = true; });
        ASSERT_TRUE(game.RunUntil([&] { return done; }, 20));
        ASSERT_TRUE(auth.IsAuthenticated());
    }

    // Starts a synchronisation and steps until it completes, at most maxFrames frames.
    bool Synchronize(int maxFrames = 30) {
        StartSynchronize();
        return game.RunUntil([&] { return synchronized; }, maxFrames);
    }
    void StartSynchronize() {
        // Cleared before the call: an answer given within Synchronize would be lost if the flag
        // were reset afterwards.
        synchronized = false;
        coordinator.Synchronize([this] { synchronized = true; });
    }
    // Steps until no upload runs and the plug-in owes nothing, at most maxFrames frames.
    bool Settle(int maxFrames = 60) {
        return game.RunUntil(
            [&] { return !coordinator.IsCloudSaving() && platform::GamesPlatformSdk::PendingAnswers() == 0; },
            maxFrames);
    }
    // Runs the longest frames the engine takes until seconds have passed, so cloud time-outs come due.
    void PassTime(float seconds) {
        constexpr float kStep = platform::Engine::kMaxFrameStep;
        // Takes whole steps, so it may overshoot by less than one: were kStep 0.3 s, one second
        // would take four steps and pass 1.2 s.
        for (float passed = 0.f; passed < seconds; passed += kStep) {
            game.GetEngine().Step(kStep);
        }
    }

    // The default owner is the id that a signed-in save stamps in these tests; pass an empty one
    // for a guest's record. Fields not set here keep their PlayerData defaults, so whole records
    // can be compared.
    static PlayerData Record(int version, std::int64_t timeMs, int level, std::string owner = "local-player",
                             int coins = 0) {
        PlayerData record;
        record.Metadata.OwnerId = std::move(owner);
        record.Metadata.SaveVersion = version;
        record.Metadata.LastSavedTimeMs = timeMs;
        record.CurrentLevel = level;
        record.Coins = coins;
        return record;
    }

    std::filesystem::path CloudFile() const { return game.DataDir() / "cloud" / "saves" / "player_data.bin"; }
    void PutCloudCopy(const PlayerData& record) { PutCloudBytes(frame::PlayerDataText::Write(record)); }
    // Writes the file directly, past the cloud services, so no upload is counted and the bytes
    // need not form a record.
    void PutCloudBytes(std::string_view bytes) {
        ASSERT_TRUE(platform::AtomicFile::Write(CloudFile(), bytes));
    }
    std::optional<std::string> CloudBytes() const { return platform::AtomicFile::Read(CloudFile()); }
    std::optional<PlayerData> CloudCopy() const {
        const auto bytes = CloudBytes();
        return bytes ? frame::PlayerDataText::Read(*bytes, "test cloud") : std::nullopt;
    }
    // Goes through the local service; tests rely on the record being stored as given, with its
    // version and time unchanged.
    void PutLocalCopy(const PlayerData& record) { local.Save(record); }
    // What the data folder holds, read as the next start would.
    std::optional<PlayerData> LocalCopy() const {
        // Empty text means no copy and is not handed to the parser.
        const std::string text = platform::Prefs::GetString(frame::LocalSaveLoadService::kPlayerDataKey);
        return text.empty() ? std::nullopt : frame::PlayerDataText::Read(text, "test local");
    }
    bool Logged(std::string_view part) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // The order of these members matters: they are built from the top down and destroyed from the
    // bottom up. The game is there before the services and outlives them, and each service is
    // built before the object that receives it.
    test::HeadlessGame game;
    platform::GamesPlatformSdk& sdk = platform::GamesPlatformSdk::Instance();
    GamesPlatformAuthService auth{sdk};
    GamesPlatformCloudSaveService platformCloud{sdk};
    CountingCloud countingCloud{platformCloud};
    frame::LocalSaveLoadService local;
    frame::CloudSaveLoadService cloud{countingCloud};
    frame::PendingSaveConflictOverlayService overlay;
    frame::SaveLoadCoordinator coordinator{local, cloud, auth, overlay};
    bool synchronized = false;
    std::vector<std::string> log;
};

} // namespace stopgo::integration::testing
