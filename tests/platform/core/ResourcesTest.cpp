/*
 * Runs Resources against a real directory tree that the fixture builds under the system's
 * temporary folder before a test and removes after it. The fixture points the static root at that
 * tree and collects error-level log messages, so a test can check both what a call returned and
 * how many errors it reported. The last test resets the static state to see which root applies
 * when none was set.
 */
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StaticReset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace stopgo::platform;
namespace fs = std::filesystem;

namespace {
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the trailing XXXXXX in place, so it needs a writable string, and root
        // may be taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "stopgo-assets-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The levels are written as 2, 10, 1 so that a listing in creation order would not pass
        // for a sorted one.
        Write("Levels/Normal/Level_2.json", "{\"n\":2}");
        Write("Levels/Normal/Level_10.json", "{\"n\":10}");
        Write("Levels/Normal/Level_1.json", "{\"n\":1}");
        Write("Levels/Normal/notes.txt", "not a level");
        Write("Levels/Normal/Nested/Level_3.json", "{}");
        Write("Top.json", "{}");
        // Appending an empty path gives the root a trailing separator, so the path checks also
        // have to cope with that spelling.
        Resources::SetRoot(root / "");
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }
    void TearDown() override {
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the teardown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void Write(const fs::path& rel, std::string_view text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }

    fs::path root;
    std::vector<std::string> errors;
};
} // namespace

TEST_F(ResourcesTest, LoadsTextByRelativePath) {
    EXPECT_EQ(Resources::LoadText("Levels/Normal/Level_10.json"), "{\"n\":10}");
    EXPECT_EQ(Resources::LoadText("./Levels/Normal/Level_1.json"), "{\"n\":1}");
    EXPECT_TRUE(Resources::Exists("Levels/Normal/Level_2.json"));
    EXPECT_TRUE(Resources::Exists("Levels"));
    EXPECT_FALSE(Resources::Exists("Levels/Missing.json"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, AMissingAssetIsNulloptWithAnErrorNamingIt) {
    EXPECT_EQ(Resources::LoadText("Levels/Normal/Level_99.json"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Levels/Normal"), std::nullopt); // a folder is no text
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Levels/Normal/Level_99.json"), std::string::npos) << errors[0];
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    Write("../outside.json", "secret"); // a sibling of the root
    // The second path goes down one folder and up two, so it ends one level above the root
    // although it starts inside it.
    for (const char* path : {"../outside.json", "Levels/../../outside.json", "/etc/hostname", ".."}) {
        errors.clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_TRUE(Resources::ListFolder(path).empty()) << path;
        // LoadText, Exists and ListFolder each report the refusal once, which makes three errors
        // since the clear.
        EXPECT_EQ(errors.size(), 3u) << path;
    }
    fs::remove(root.parent_path() / "outside.json");
}

TEST_F(ResourcesTest, ListFolderGivesMatchingFilesInByteOrderAsLoadablePaths) {
    const std::vector<std::string> levels = Resources::ListFolder("Levels/Normal");
    // Names are compared by bytes, not by number: '.' sorts before '0', so Level_1 precedes
    // Level_10, and '1' sorts before '2', so Level_10 precedes Level_2.
    EXPECT_EQ(levels, (std::vector<std::string>{"Levels/Normal/Level_1.json", "Levels/Normal/Level_10.json",
                                                "Levels/Normal/Level_2.json"}));
    for (const auto& path : levels) {
        EXPECT_TRUE(Resources::LoadText(path).has_value()) << path;
    }
    EXPECT_EQ(Resources::ListFolder("Levels/Normal", ".txt"), (std::vector<std::string>{"Levels/Normal/notes.txt"}));
    // An empty extension matches any file: three levels and notes.txt make four. The Nested folder
    // and the file inside it are not counted.
    EXPECT_EQ(Resources::ListFolder("Levels/Normal", "").size(), 4u);
    EXPECT_EQ(Resources::ListFolder(""), (std::vector<std::string>{"Top.json"}));
    EXPECT_TRUE(errors.empty());

    EXPECT_TRUE(Resources::ListFolder("Levels/Bonus").empty());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ResourcesTest, DefaultRootIsTheEnvironmentsThenTheBuildsAssets) {
    const char* old = std::getenv("STOPGO_ASSETS_DIR");
    // Copied into a string because the setenv and unsetenv calls below may invalidate the pointer
    // from getenv.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;

    StaticReset::ResetAll(); // forgets SetRoot
    ::setenv("STOPGO_ASSETS_DIR", root.c_str(), 1);
    EXPECT_EQ(Resources::Root(), root);
    EXPECT_TRUE(Resources::Exists("Top.json"));
    ::unsetenv("STOPGO_ASSETS_DIR");
    // The previous Root() call already gave the environment's folder, so this shows that the
    // default is worked out again and not remembered.
    EXPECT_EQ(Resources::Root(), fs::path(STOPGO_DEFAULT_ASSETS_DIR));
    Resources::SetRoot(root);
    EXPECT_EQ(Resources::Root(), root);

    saved ? ::setenv("STOPGO_ASSETS_DIR", saved->c_str(), 1) : ::unsetenv("STOPGO_ASSETS_DIR");
}
