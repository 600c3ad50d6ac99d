/*
 * Checks writing, reading and removing whole files in a temporary folder, including what stays on
 * disk and what gets logged when a file is missing or a write fails.
 */
#include "platform/sdk/dev/AtomicFile.h"
#include "platform/core/Log.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace stopgo::platform;
namespace fs = std::filesystem;

namespace {
// The iteration order is unspecified, so only a folder with a single entry can be compared
// directly.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(AtomicFileTest, WriteCreatesTheFolderAndReplacesTheFileLeavingNoTemporaries) {
    stopgo::test::TemporaryFolder folder;
    const fs::path path = folder.Path() / "deep" / "er" / "data.bin";
    // The explicit length keeps the zero byte, where a plain C string would end after "a".
    const std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(AtomicFile::Write(path, "first"));
    ASSERT_TRUE(AtomicFile::Write(path, binary));
    EXPECT_EQ(AtomicFile::Read(path), binary);
    EXPECT_EQ(FileNames(path.parent_path()), std::vector<std::string>{"data.bin"});
}

TEST(AtomicFileTest, MissingFileReadsAsNothingAndRemovesQuietly) {
    stopgo::test::TemporaryFolder folder;
    std::vector<std::string> lines;
    // Records every level, so "quietly" means no line at all and not merely no error.
    Log::SetSink([&](LogLevel, std::string_view message) { lines.emplace_back(message); });
    EXPECT_FALSE(AtomicFile::Read(folder.Path() / "none"));
    // A file that is already absent counts as removed.
    EXPECT_TRUE(AtomicFile::Remove(folder.Path() / "none"));
    EXPECT_TRUE(lines.empty());
}

TEST(AtomicFileTest, FailedWriteIsLoggedAndLeavesTheOldFile) {
    stopgo::test::TemporaryFolder folder;
    const fs::path blocker = folder.Path() / "file";
    // The temporary stream closes at the end of the statement, so "old" is on disk before the
    // write is tried.
    std::ofstream(blocker) << "old";
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    // The parent of this path is a regular file, so no folder can be created there.
    EXPECT_FALSE(AtomicFile::Write(blocker / "inside.bin", "x")) << "a file where the folder should be";
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(AtomicFile::Read(blocker), "old");
}
} // namespace
