/*
 * Exercises the cloud save service against an in-memory platform and pins down the three answers a
 * load can give: success with a record, success without one, and failure. The fake platform
 * answers inside the call, so a test sets its success flag and stored bytes, calls the service and
 * checks the outcome on the next line. A log sink gathers the errors, which tells a quietly empty
 * cloud from damaged data. Damaged bytes count as an empty cloud only once they are kept in the
 * preferences folder, so the tests differ in whether that folder is open.
 */
#include "frame/saveload/CloudSaveLoadService.h"

#include "frame/platformservices/IPlatformCloudSaveService.h"
#include "frame/saveload/PlayerDataText.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/sdk/dev/AtomicFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace stopgo::frame;
using stopgo::frame::Data::Progress::PlayerData;
using stopgo::platform::Log;
using stopgo::platform::LogLevel;
using Bytes = IPlatformCloudSaveService::Bytes;

namespace {

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Answers at once with what the test set; records what it was asked.
class FakePlatformCloud final : public IPlatformCloudSaveService {
public:
    // Hands over the stored bytes even when success is false, so a test can show that the flag
    // decides and not the data.
    void Load(const std::string& fileName, std::function<void(bool, Bytes)> callback) override {
        names.push_back(fileName);
        callback(success, stored);
    }
    void Save(const std::string& fileName, Bytes data, std::function<void(bool)> callback) override {
        names.push_back(fileName);
        stored = std::move(data);
        callback(success);
    }
    // Leaves empty bytes behind, the same state as a cloud that was never written.
    void Delete(const std::string& fileName, std::function<void(bool)> callback) override {
        names.push_back(fileName);
        stored.clear();
        callback(success);
    }

    bool success = true;
    Bytes stored;
    std::vector<std::string> names;
};

class CloudSaveLoadServiceTest : public testing::Test {
protected:
    // Keeps errors only; messages of other levels are dropped and cannot upset the checks on the
    // error count.
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }

    struct Loaded {
        bool success = false;
        std::optional<PlayerData> record;
    };
    // The outer optional stays empty if the callback never ran, which is a different outcome from
    // a failed load. Capturing the local result by reference works because the fake calls back
    // before Load returns.
    std::optional<Loaded> Load() {
        std::optional<Loaded> result;
        cloud.Load([&](bool success, std::optional<PlayerData> record) {
            result = Loaded{success, std::move(record)};
        });
        return result;
    }

    FakePlatformCloud platform;
    // Declared after platform because it is built on it; members are constructed in order of
    // declaration.
    CloudSaveLoadService cloud{platform};
    std::vector<std::string> errors;
};

TEST_F(CloudSaveLoadServiceTest, SavesTheRecordTextUnderPlayerData) {
    PlayerData record;
    record.Coins = 9;
    record.CurrentCharacterId = "fox";
    std::optional<bool> saved;
    cloud.Save(record, [&](bool ok) { saved = ok; });
    EXPECT_EQ(saved, true);
    EXPECT_EQ(platform.stored, BytesOf(PlayerDataText::Write(record)));
    // Checked before the load below, which would add a second name to the list.
    EXPECT_EQ(platform.names, std::vector<std::string>{"player_data"});

    const auto loaded = Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->success);
    EXPECT_EQ(loaded->record, record);
}

TEST_F(CloudSaveLoadServiceTest, PlatformFailureAndEmptyCloudAreTold) {
    platform.success = false;
    // A perfectly readable record, so only the failure flag can be the reason that none comes
    // back.
    platform.stored = BytesOf(PlayerDataText::Write(PlayerData{}));
    auto loaded = Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->success);
    EXPECT_FALSE(loaded->record.has_value());

    platform.success = true;
    // No bytes together with success is an ordinary first start: the load succeeds without a
    // record and nothing is logged as an error.
    platform.stored.clear();
    loaded = Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->success);
    EXPECT_FALSE(loaded->record.has_value());
    EXPECT_TRUE(errors.empty());
}

TEST_F(CloudSaveLoadServiceTest, UnreadableBytesAreKeptAsideAndTheCloudCountsAsEmpty) {
    // The row with a zero byte is spelled as Bytes because a string_view made from a literal would
    // end at that zero.
    const std::vector<Bytes> unreadable = {
        BytesOf("{\"Coins\":3"),
        BytesOf("[]"),
        BytesOf("null"),
        Bytes{0xff, 0xfe, 0x00, 0x7b},
        BytesOf("{\"CurrentCharacterId\":\"\xc3\x28\"}"), // invalid UTF-8 inside a string
    };
    stopgo::test::TemporaryFolder data;
    // Gives the service a folder to keep the damaged bytes in; the last test on damaged bytes
    // shows the outcome without one.
    stopgo::platform::Prefs::Open(data.Path());
    // The folder is not emptied between rounds, so the number of kept files must rise from 1 to 5.
    std::size_t kept = 0;
    for (const Bytes& bytes : unreadable) {
        SCOPED_TRACE(std::string(bytes.begin(), bytes.end()));
        errors.clear();
        platform.stored = bytes;
        const auto loaded = Load();
        ASSERT_TRUE(loaded.has_value()); // still answered
        EXPECT_TRUE(loaded->success);
        EXPECT_FALSE(loaded->record.has_value());
        ++kept;
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            // rfind with position 0 matches only at the start of the name, so other files in the
            // folder are passed over.
            if (entry.path().filename().string().rfind(CloudSaveLoadService::kUnreadablePrefix, 0) == 0) {
                files.push_back(*stopgo::platform::AtomicFile::Read(entry.path()));
            }
        }
        EXPECT_EQ(files.size(), kept) << "one file each, none over another";
        // The copy must equal the input byte for byte, including the zero byte and the invalid
        // UTF-8.
        EXPECT_NE(std::find(files.begin(), files.end(), std::string(bytes.begin(), bytes.end())),
                  files.end());
    }
    stopgo::platform::Prefs::Close();
}

// Reporting success here would look like an empty cloud although the only copy of the damaged
// bytes is still up there.
TEST_F(CloudSaveLoadServiceTest, UnreadableBytesThatCannotBeKeptCountAsAFailedLoad) {
    platform.stored = BytesOf("{\"Coins\":3");
    const auto loaded = Load(); // no data folder: the preferences live in memory
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->success);
    EXPECT_FALSE(loaded->record.has_value());
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(CloudSaveLoadServiceTest, ClearDeletesPlayerDataAndPassesTheResultOn) {
    std::vector<bool> results;
    cloud.Clear([&](bool ok) { results.push_back(ok); });
    platform.success = false;
    cloud.Clear([&](bool ok) { results.push_back(ok); });
    // A null callback is allowed: the delete still reaches the platform, which is why three names
    // but only two results are expected.
    cloud.Clear(nullptr);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(platform.names, (std::vector<std::string>(3, "player_data")));
}

} // namespace

namespace {
// An emptied copy must not be offered against real progress: no owner and nothing but defaults is
// no save at all, while the smallest progress or an owner makes it one.
TEST_F(CloudSaveLoadServiceTest, ABlankCopyIsNoSave) {
    // The third row shows that a save version and a time alone do not count as progress. Success
    // stays true for every row; only the presence of the record changes.
    const struct {
        const char* text;
        bool isSave;
    } cases[] = {
        {"{}", false},
        {R"({"Coins":0,"CurrentLevel":0})", false},
        {R"({"Metadata":{"SaveVersion":4,"LastSavedTimeMs":99}})", false},
        {R"({"CurrentLevel":1})", true},
        {R"({"Metadata":{"OwnerId":"g1"}})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform.stored = BytesOf(c.text);
        const auto loaded = Load();
        ASSERT_TRUE(loaded.has_value());
        EXPECT_TRUE(loaded->success);
        EXPECT_EQ(loaded->record.has_value(), c.isSave);
    }
}
} // namespace
