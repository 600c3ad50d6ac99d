/*
 * Tests the local save service on real files in a temporary folder, through the global Prefs store
 * that holds the record as text under one key. Most tests plant a text or whole files, load, and
 * then look at the record, the logged errors and what is left on disk. Since Prefs is shared by
 * the process, the fixture opens it before each test and closes it after. Tests that change the
 * files directly close it first and open it again, so that the service meets them as a new run
 * would.
 */
#include "frame/saveload/LocalSaveLoadService.h"

#include "frame/records/PlayerDataRanges.h"
#include "frame/saveload/PlayerDataText.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/json/JsonText.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace stopgo::frame;
using stopgo::frame::Data::Progress::PlayerData;
using stopgo::frame::Data::Progress::PlayerDataRanges;
using stopgo::platform::Log;
using stopgo::platform::LogLevel;
using stopgo::platform::Prefs;

namespace {

// Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened reads
// as empty text, so a missing copy shows up as a mismatch.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

class LocalSaveLoadServiceTest : public testing::Test {
protected:
    // The sink is set before the store is opened, so errors logged while opening are collected
    // too.
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
        Prefs::Open(folder.Path());
    }
    // Runs before the fixture's members are destroyed, so the store is closed while its folder
    // still exists.
    void TearDown() override { Prefs::Close(); }

    stopgo::test::TemporaryFolder folder;
    LocalSaveLoadService local;
    std::vector<std::string> errors;
};

TEST_F(LocalSaveLoadServiceTest, NothingStoredLoadsNothing) {
    EXPECT_FALSE(local.Load().has_value());
    // An empty string counts as nothing stored, not as damage, so no error is logged for it
    // either.
    Prefs::SetString(LocalSaveLoadService::kPlayerDataKey, "");
    EXPECT_FALSE(local.Load().has_value());
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalSaveLoadServiceTest, SavedRecordIsOnDiskAndReadsBackEqual) {
    PlayerData record;
    record.Coins = 42;
    record.CurrentLevel = 7;
    record.Metadata.OwnerId = "player-1";
    record.Metadata.SaveVersion = 3;
    record.UnlockedCharacters = {"cat", "dog"};
    local.Save(record);
    EXPECT_FALSE(Prefs::IsDirty()); // flushed by the save, not by a later close

    // Closing and opening again makes the load depend on what reached the folder, not on values
    // still in memory.
    Prefs::Close();
    Prefs::Open(folder.Path());
    const auto loaded = local.Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, record);
    EXPECT_EQ(Prefs::GetString(LocalSaveLoadService::kPlayerDataKey), PlayerDataText::Write(record));
}

TEST_F(LocalSaveLoadServiceTest, UnreadableRecordIsLoggedAndEachDamagedTextKeptInAFileOfItsOwn) {
    // The texts range from cut-off JSON to valid JSON of the wrong kind, and "{}" counts as
    // unreadable here. The last one is balanced but nested 200000 arrays deep, which a reader that
    // recurses without a limit could not survive.
    const std::vector<std::string> texts = {
        "{\"Coins\":", "not json",
        "[1,2,3]",     "42",
        "\"text\"",    "{\"Coins\":1}}",
        "{}",          "{\"Metadata\":" + std::string(200000, '[') + std::string(200000, ']') + "}"};
    for (const std::string& text : texts) {
        // Cut to 40 characters because the last text is over 400000 long.
        SCOPED_TRACE(text.substr(0, 40));
        errors.clear();
        Prefs::SetString(LocalSaveLoadService::kPlayerDataKey, text);
        EXPECT_FALSE(local.Load().has_value());
        EXPECT_FALSE(errors.empty());
        // Puts a good record over the damaged one, as a game that plays on would; the damaged text
        // must by then be in its own file.
        local.Save(PlayerData{});
    }
    // The next damage never replaced an earlier one.
    std::vector<std::string> kept;
    // Copies are numbered from 1 in the order the damage was found, so the eight texts end up in
    // corrupt-1 to corrupt-8 and can be compared as a list.
    for (std::size_t n = 1; n <= texts.size(); ++n) {
        kept.push_back(ReadAll(folder.Path() / ("PlayerDataKey.corrupt-" + std::to_string(n))));
    }
    EXPECT_EQ(kept, texts);
}

// prefs.json itself reads fine, but the record inside it does not: the backup's record is the one to
// keep playing, and the backup survives the saves of that run.
TEST_F(LocalSaveLoadServiceTest, AnUnreadableRecordFallsBackToTheBackupsRecordAndKeepsTheBackup) {
    PlayerData level3;
    level3.CurrentLevel = 3;
    level3.Coins = 120;
    level3.Metadata.SaveVersion = 5;
    const std::string good = PlayerDataText::Write(level3);
    std::string flipped = good;
    // Flipping bit 0x20 turns the C (0x43) of the key into c (0x63). The next line also turns the
    // first colon into a semicolon, so the text is no longer valid JSON.
    flipped[flipped.find("\"CurrentLevel\":3") + 1] ^= 0x20; // a key no longer named as the record's
    flipped[flipped.find(':')] = ';';
    // In the first case the value is not a string at all, in the second it is a string holding a
    // blank record, and in the third the record text is broken. All three files are valid JSON as
    // a whole.
    const struct {
        const char* name;
        std::string prefs;
    } cases[] = {
        {"record stored as an object", R"({"PlayerDataKey":{}})"},
        {"empty record text", R"({"PlayerDataKey":"{}"})"},
        {"one byte flipped",
         stopgo::platform::JsonText::Write(stopgo::platform::Json{{"PlayerDataKey", flipped}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder holding only the two files written below, with no
        // numbered copies from the case before.
        Prefs::Close();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        const std::string backup =
            stopgo::platform::JsonText::Write(stopgo::platform::Json{{"PlayerDataKey", good}});
        WriteAll(folder.Path() / "prefs.json.bak", backup);
        WriteAll(folder.Path() / "prefs.json", c.prefs);
        Prefs::Open(folder.Path());
        // Hides the fixture's service on purpose of a fresh start: nothing remembered from an
        // earlier case can affect the load.
        LocalSaveLoadService local; // a new run

        const auto loaded = local.Load();
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->CurrentLevel, 3);
        EXPECT_EQ(loaded->Coins, 120);
        PlayerData next = *loaded;
        next.CurrentLevel = 4;
        local.Save(next);
        // Saved twice because the backup has to outlast more than the first write after the
        // damage.
        local.Save(next);
        EXPECT_EQ(ReadAll(folder.Path() / "prefs.json.bak"), backup);
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "PlayerDataKey.corrupt-1"));
    }
}

TEST_F(LocalSaveLoadServiceTest, WithNoReadableBackupTheRecordStartsOverAndTheBackupIsNotReplaced) {
    // The backup is readable JSON but has no player record in it, so there is nothing to fall back
    // to and the load returns nothing. It must still stay as it is through the next save.
    Prefs::Close();
    WriteAll(folder.Path() / "prefs.json", R"({"PlayerDataKey":"{\"Metadata\":"})");
    WriteAll(folder.Path() / "prefs.json.bak", R"({"Other":"x"})");
    Prefs::Open(folder.Path());
    EXPECT_FALSE(local.Load().has_value());
    local.Save(PlayerData{});
    EXPECT_EQ(ReadAll(folder.Path() / "prefs.json.bak"), R"({"Other":"x"})");
    // The kept copy holds the record text itself, without the escaping it had inside prefs.json.
    EXPECT_EQ(ReadAll(folder.Path() / "PlayerDataKey.corrupt-1"), "{\"Metadata\":");
}

TEST_F(LocalSaveLoadServiceTest, AFailedSaveIsAnnouncedWithItsReason) {
    std::vector<std::string> reasons;
    auto subscription =
        LocalSaveLoadService::SaveFailed().Add([&](const std::string& r) { reasons.push_back(r); });
    Prefs::Close();
    std::filesystem::remove_all(folder.Path());
    // With a plain file at the folder's path, nothing can be created beneath it, and the system's
    // reason is "Not a directory".
    WriteAll(folder.Path(), "a file where the data folder should be");
    Prefs::Open(folder.Path());
    EXPECT_FALSE(local.SaveText(PlayerDataText::Write(PlayerData{})));
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_NE(reasons[0].find("Not a directory"), std::string::npos) << reasons[0];
    // Puts a real directory back at the path before the fixture closes the store and cleans up.
    std::filesystem::remove(folder.Path());
    std::filesystem::create_directories(folder.Path());
}

TEST_F(LocalSaveLoadServiceTest, CountersOutOfRangeAreClampedOnRead) {
    // Coins may use the whole int range upwards, so 2147483647 is read unchanged, while
    // CurrentLevel with the same value drops to kMaxCounter. Negative values become 0.
    const struct {
        const char* field;
        long long stored;
        int read;
    } cases[] = {
        {"CurrentLevel", -7, 0},
        {"CurrentLevel", 2147483647, PlayerDataRanges::kMaxCounter},
        {"Coins", -5, 0},
        {"Coins", 2147483647, 2147483647},
        {"LevelCount", -1, 0},
        {"SessionCount", 2000000000, PlayerDataRanges::kMaxCounter},
        {"CurrentBonusLevel", -3, 0},
        {"CurrentChallengeLevel", -3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + std::to_string(c.stored));
        errors.clear();
        // The first row gives {"Metadata":{"SaveVersion":-2},"CurrentLevel":-7}. The negative save
        // version is in every text, so an error is logged even in the row where the counter itself
        // is in range.
        const std::string text = std::string(R"({"Metadata":{"SaveVersion":-2},")") + c.field +
                                 "\":" + std::to_string(c.stored) + "}";
        Prefs::SetString(LocalSaveLoadService::kPlayerDataKey, text);
        const auto loaded = local.Load();
        ASSERT_TRUE(loaded.has_value());
        PlayerData record = *loaded;
        // The last branch takes any name not listed, so a row for a new field needs its own branch
        // here.
        const int value = std::string_view(c.field) == "CurrentLevel"        ? record.CurrentLevel
                          : std::string_view(c.field) == "Coins"             ? record.Coins
                          : std::string_view(c.field) == "LevelCount"        ? record.LevelCount
                          : std::string_view(c.field) == "SessionCount"      ? record.SessionCount
                          : std::string_view(c.field) == "CurrentBonusLevel" ? record.CurrentBonusLevel
                                                                             : record.CurrentChallengeLevel;
        EXPECT_EQ(value, c.read);
        EXPECT_EQ(record.Metadata.SaveVersion, 0);
        EXPECT_GE(errors.size(), 1u);
    }
}

TEST_F(LocalSaveLoadServiceTest, MistypedFieldsKeepTheirDefaults) {
    // One bad field must not cost the rest of the record: CurrentLevel is still read as 4. A
    // fraction is not rounded, so SaveVersion 2.5 gives the default 0 and not 2.
    Prefs::SetString(LocalSaveLoadService::kPlayerDataKey,
                     R"({"Coins":"many","CurrentLevel":4,"AudioEnabled":1,"Metadata":{"SaveVersion":2.5}})");
    const auto loaded = local.Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Coins, 0);
    EXPECT_EQ(loaded->CurrentLevel, 4);
    EXPECT_TRUE(loaded->AudioEnabled);
    EXPECT_EQ(loaded->Metadata.SaveVersion, 0);
    EXPECT_FALSE(errors.empty());
}

TEST_F(LocalSaveLoadServiceTest, ClearDeletesTheStoredRecordOnDisk) {
    local.Save(PlayerData{});
    local.Clear();
    // Reopening shows that the key is gone from the folder and not just from memory.
    Prefs::Close();
    Prefs::Open(folder.Path());
    EXPECT_FALSE(Prefs::HasKey(LocalSaveLoadService::kPlayerDataKey));
}

} // namespace
