/*
 * Checks a store of string values that is kept in memory and saved to prefs.json, with the
 * previous save in prefs.json.bak. Setters change memory and mark it dirty, Save writes, Close
 * saves what is pending, and Open reads the file or falls back to the backup, moving unreadable
 * files aside under numbered names. The store is static, so the fixture gives each test its own
 * temporary folder and resets the store before deleting it. Tests damage the files between Close
 * and Open, then look at values, files and logged errors.
 */
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Prefs.h"
#include "platform/core/StaticReset.h"

#include <gtest/gtest.h>

#include <bit>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace stopgo::platform;
namespace fs = std::filesystem;

namespace {
// A file that cannot be opened reads as an empty string, so comparing with expected content also
// fails when the file is missing.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream closes on return, so the text is in the file before the
// next call reads it. The folder must exist already.
void WriteAll(const fs::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

class PrefsTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "stopgo-prefs-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
        // pattern then holds the real path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        dir = root / "data"; // Open creates it
        Log::SetSink([this](LogLevel level, std::string_view message) {
            // Keeps errors only, so a test can require that there are none even if lesser messages
            // were logged.
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }
    void TearDown() override {
        StaticReset::ResetAll(); // closes the store before its folder goes
        // With an error code remove_all does not throw, so a failed cleanup cannot fail the test.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path Main() const { return dir / "prefs.json"; }
    fs::path Backup() const { return dir / "prefs.json.bak"; }

    // Two saves, so prefs.json holds "new" and the backup "old".
    void SaveOldThenNew() {
        // Ends with the store closed, so a test can change the files before opening them again.
        Prefs::Open(dir);
        Prefs::SetString("k", "old");
        ASSERT_TRUE(Prefs::Save());
        Prefs::SetString("k", "new");
        ASSERT_TRUE(Prefs::Save());
        Prefs::Close();
    }

    std::vector<std::string> SetAsideFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos) {
                names.push_back(name);
            }
        }
        // Directory order is unspecified; sorting lets tests compare against a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root;
    fs::path dir;
    std::vector<std::string> errors;
};
} // namespace

TEST_F(PrefsTest, ValuesRoundTripAcrossCloseAndOpen) {
    Prefs::Open(dir);
    EXPECT_TRUE(fs::is_directory(dir));
    Prefs::SetString("s", "h\xC3\xA9llo \"q\"");
    Prefs::SetInt("i", -3);
    Prefs::SetFloat("f", 0.1f);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    // Close also empties memory, so the values read after the next Open must come from the file.
    EXPECT_FALSE(Prefs::HasKey("s"));

    // Written by hand: one object of strings, keys in byte order, numbers as locale-free text.
    EXPECT_EQ(ReadAll(Main()), R"({"f":"0.1","i":"-3","s":"héllo \"q\""})");

    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetString("s"), "h\xC3\xA9llo \"q\"");
    EXPECT_EQ(Prefs::GetInt("i"), -3);
    // Compares bits to show that the text "0.1" gives back exactly the same float.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Prefs::GetFloat("f")), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(Prefs::GetString("absent", "def"), "def");
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, SetChangesMemoryOnlyUntilSaveAndCloseSavesWhatIsPending) {
    Prefs::Open(dir);
    Prefs::SetString("k", "v");
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_FALSE(fs::exists(Main()));
    ASSERT_TRUE(Prefs::Save());
    EXPECT_FALSE(Prefs::IsDirty());

    // Nothing changed (the same value again is no change): Save writes nothing.
    fs::remove(Main());
    // With prefs.json deleted by hand, a needless write would show up as the file coming back.
    Prefs::SetString("k", "v");
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(fs::exists(Main()));

    Prefs::SetInt("n", 2);
    Prefs::DeleteKey("k");
    // Close without Save: both the new key and the deletion must reach the file.
    Prefs::Close();
    Prefs::Open(dir);
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_EQ(Prefs::GetInt("n"), 2);
    Prefs::DeleteAll();
    Prefs::Close();
    Prefs::Open(dir);
    EXPECT_FALSE(Prefs::HasKey("n"));
}

TEST_F(PrefsTest, ResetDropsPendingChangesWithoutWriting) {
    Prefs::Open(dir);
    Prefs::SetString("k", "v");
    // Unlike Close, a reset must not write, so prefs.json never appears.
    StaticReset::ResetAll();
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_FALSE(fs::exists(Main()));
}

TEST_F(PrefsTest, WithoutOpenValuesLiveInMemoryOnly) {
    Prefs::SetString("k", "v");
    Prefs::SetFloat("f", 2.5f);
    // Without a folder Save still succeeds and clears the dirty mark, but there is nothing to
    // write to.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_EQ(Prefs::GetString("k"), "v");
    EXPECT_EQ(Prefs::GetFloat("f"), 2.5f);
    EXPECT_FALSE(fs::exists(dir));
}

TEST_F(PrefsTest, NumbersThatDoNotParseGiveTheDefaultAndAnError) {
    Prefs::SetString("n", "12abc");
    Prefs::SetString("f", "1,5");
    EXPECT_EQ(Prefs::GetInt("n", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("f", 0.5f), 0.5f);
    // One error for each of the two reads that fell back to the default.
    EXPECT_EQ(errors.size(), 2u);
    Prefs::SetString("n", "+12");
    EXPECT_EQ(Prefs::GetInt("n"), 12);
}

TEST_F(PrefsTest, TheBackupHoldsThePreviousSave) {
    SaveOldThenNew();
    EXPECT_EQ(ReadAll(Main()), R"({"k":"new"})");
    EXPECT_EQ(ReadAll(Backup()), R"({"k":"old"})");
}

TEST_F(PrefsTest, AnUnreadableFileIsSetAsideAndTheBackupUsed) {
    // Each case replaces a good prefs.json with something Open must refuse, while the backup stays
    // intact.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    } cases[] = {
        {"garbage", [](const fs::path& p) { WriteAll(p, "{\"k\":\"ne"); }},
        {"empty", [](const fs::path& p) { WriteAll(p, ""); }},
        {"not an object", [](const fs::path& p) { WriteAll(p, "[\"k\",\"new\"]"); }},
        {"a folder",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         }},
        // Each of these hung or flooded the reader before it took regular files only, and that only
        // up to a size limit.
        {"a FIFO",
         [](const fs::path& p) {
             fs::remove(p);
             ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
         }},
        {"linked to /dev/zero",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_symlink("/dev/zero", p);
         }},
        {"far too large",
         [](const fs::path& p) { WriteAll(p, "{\"k\":\"" + std::string(5u << 20, 'x') + "\"}"); }},
        {"nested 200000 deep",
         [](const fs::path& p) {
             // Brackets that match, so only the depth is wrong; a parser that calls itself per
             // level could run out of stack. The whole file is set aside, not just the value
             // dropped.
             WriteAll(p, "{\"k\":" + std::string(200000, '[') + std::string(200000, ']') + "}");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        SaveOldThenNew();
        // Takes the first name, so the spoiled file has to move to corrupt-2.
        WriteAll(dir / "prefs.json.corrupt-1", "an earlier casualty");
        c.spoil(Main());
        // Forgets earlier messages, so the check below sees only what this Open logged.
        errors.clear();

        Prefs::Open(dir);
        EXPECT_EQ(Prefs::GetString("k"), "old");
        EXPECT_FALSE(errors.empty());
        EXPECT_EQ(ReadAll(dir / "prefs.json.corrupt-1"), "an earlier casualty"); // never overwritten
        EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt-2"));
        EXPECT_TRUE(Prefs::IsDirty()); // so the next save restores prefs.json
        ASSERT_TRUE(Prefs::Save());
        EXPECT_EQ(ReadAll(Main()), R"({"k":"old"})");
        Prefs::Close();
    }
}

TEST_F(PrefsTest, SettingAsideNeverRunsOutOfNames) {
    SaveOldThenNew();
    // Occupies the numbers 1 to 9999, so counting up through four digits finds no free name.
    for (int n = 1; n <= 9999; ++n) {
        WriteAll(dir / ("prefs.json.corrupt-" + std::to_string(n)), "earlier");
    }
    WriteAll(Main(), "damaged");
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetString("k"), "old");
    ASSERT_TRUE(Prefs::Save());
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // The comparison adds 1 for each file that still holds the damaged text.
        kept += ReadAll(entry.path()) == "damaged";
    }
    EXPECT_EQ(kept, 1); // the damaged file survived the save under a name of its own
    EXPECT_EQ(ReadAll(Main()), R"({"k":"old"})");
}

TEST_F(PrefsTest, AFailedSaveSaysWhyAndKeepsTheChangesPending) {
    SaveOldThenNew();
    Prefs::Open(dir);
    Prefs::SetString("k", "newer");
    fs::rename(dir, root / "moved");
    // With a plain file in the folder's place, opening anything beneath it fails with the system's
    // "Not a directory".
    WriteAll(dir, "a file where the folder was");
    EXPECT_FALSE(Prefs::Save());
    EXPECT_NE(Prefs::LastSaveError().find("Not a directory"), std::string::npos) << Prefs::LastSaveError();
    EXPECT_TRUE(Prefs::IsDirty());
    fs::remove(dir);
    fs::rename(root / "moved", dir);
    // The change was still pending, so it is written once the folder is back, without setting it
    // again. Success also clears the error text.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(Prefs::LastSaveError().empty());
    EXPECT_EQ(ReadAll(Main()), R"({"k":"newer"})");
}

TEST_F(PrefsTest, AKeptBackupIsNotReplacedBySaves) {
    SaveOldThenNew();
    Prefs::Open(dir);
    // Reads from the backup file, while the live value is already "new".
    EXPECT_EQ(Prefs::BackupString("k"), "old");
    Prefs::KeepBackup();
    Prefs::SetString("k", "newer");
    // An ordinary save would move "new" into the backup; after KeepBackup "old" has to stay.
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadAll(Main()), R"({"k":"newer"})");
    EXPECT_EQ(ReadAll(Backup()), R"({"k":"old"})");
    Prefs::Close();
    Prefs::Open(dir); // a new run backs up again
    Prefs::SetString("k", "newest");
    // KeepBackup ended with the Close, so prefs.json as it was, "newer", becomes the backup.
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadAll(Backup()), R"({"k":"newer"})");
}

TEST_F(PrefsTest, UnreadableFileAndBackupGiveDefaultsAndAreBothSetAside) {
    SaveOldThenNew();
    WriteAll(Main(), "nonsense");
    WriteAll(Backup(), "{\"k\":");
    Prefs::Open(dir);
    EXPECT_FALSE(Prefs::HasKey("k"));
    // Nothing was recovered, so there is nothing to write back, unlike after a recovery from the
    // backup.
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(SetAsideFiles(), (std::vector<std::string>{"prefs.json.bak.corrupt-1", "prefs.json.corrupt-1"}));
    EXPECT_EQ(ReadAll(dir / "prefs.json.corrupt-1"), "nonsense");
}

TEST_F(PrefsTest, ValuesThatAreNotStringsAreDroppedAndCrashLeftoversRemoved) {
    fs::create_directories(dir);
    WriteAll(Main(), R"({"a":"x","b":5,"c":"y"})");
    WriteAll(dir / "prefs.json.tmp-abc123", "half a rec");
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetString("a"), "x");
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetString("c"), "y");
    // Only "b" is lost, with one error. The file itself is readable, so its other values are used
    // and it is not set aside.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(Prefs::DroppedValue("b"), "5"); // kept for whoever owns the key to judge
    // The name with .tmp- is that of a save that did not finish; Open deletes it without reading
    // it as a record.
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp-abc123"));
    EXPECT_TRUE(SetAsideFiles().empty());
}

// A writer killed at a random moment, again and again, must leave a complete old or new record.
TEST_F(PrefsTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewValue) {
    const std::string filler(64 * 1024, 'f'); // a larger file widens the window for a kill mid-write
    Prefs::Open(dir);
    Prefs::SetString("k", "value-0");
    Prefs::SetString("filler", filler);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();

    // The seed differs from run to run and is put in the trace, so a failing series of delays can
    // be repeated.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    std::int64_t last = 0;
    for (int round = 0; round < 40; ++round) {
        // The child writes one byte here once its store is open, and the parent waits for it.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // The parent's store is closed at this point, so the child inherits no open one and does
        // its own Open.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Continues from the stored count, so values only grow across rounds.
            Prefs::Open(dir);
            // Drops the 6 characters of "value-", so "value-17" gives 17 and the next save writes
            // 18.
            std::int64_t i = NumberText::ParseInt64(Prefs::GetString("k").substr(6)).value_or(0);
            const char byte = 1;
            [[maybe_unused]] const auto sent = ::write(ready[1], &byte, 1);
            // The loop has no exit: the child must not return into the test framework, where its
            // teardown would delete the folder the parent still uses.
            for (;;) {
                Prefs::SetString("k", "value-" + std::to_string(++i));
                Prefs::Save();
            }
        }
        // The delay counts from the writer's start, not from the (slow, sanitized) fork.
        char byte = 0;
        // Returns when the child's byte arrives, so the kill cannot come before its store is open.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::usleep(static_cast<useconds_t>(delayMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so it cannot write while the parent opens the store.
        // WIFSIGNALED then confirms that the kill ended it and not an exit of its own.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        Prefs::Open(dir);
        const std::string value = Prefs::GetString("k", "<missing>");
        ASSERT_TRUE(value.starts_with("value-")) << "round " << round << ": " << value;
        const auto n = NumberText::ParseInt64(value.substr(6));
        ASSERT_TRUE(n.has_value()) << value;
        // Equal is allowed, since the kill may come before the child's first save is complete. A
        // smaller number would mean that a finished save was lost.
        ASSERT_GE(*n, last) << "round " << round;
        // The filler makes up nearly the whole file, so a record cut short would show here or fail
        // to parse.
        ASSERT_EQ(Prefs::GetString("filler"), filler);
        last = *n;
        Prefs::Close();
    }
    EXPECT_GT(last, 0); // the writers did get saves through
    // These are the parent's errors: each Open after a kill must have found a readable file,
    // without falling back or setting one aside.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(SetAsideFiles().empty());
}
