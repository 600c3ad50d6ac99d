/*
 * Checks how developer settings are read from a JSON file into typed sections, with defaults below
 * and overrides above. The fixture keeps the file in a temporary folder and collects error lines.
 * Load reads the file at once, while Refresh notices later edits only when enough time has passed,
 * so the tests move the clock by hand between the two. Bad input must fall back to the defaults
 * and leave an exact number of log lines.
 */
#include "platform/sdk/dev/DevSettings.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace stopgo::platform;
namespace fs = std::filesystem;

namespace {
struct SampleSettings {
    int latency = 1;
    bool enabled = true;
    std::string name = "default";

    // The visitor gets each key together with a reference to its field, so a key absent from the
    // file leaves the initializer above in place.
    template <class V>
    void Fields(V& v) {
        v("latency", latency);
        v("enabled", enabled);
        v("name", name);
    }
};

class DevSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }

    fs::path File() const { return folder.Path() / DevSettings::kFileName; }

    // Written beside and renamed over, as editors save.
    void Write(std::string_view text) const {
        const fs::path staged = folder.Path() / "staged.json";
        // The temporary stream is flushed and closed at the end of this statement, before the
        // rename. Binary mode keeps the bytes as given.
        std::ofstream(staged, std::ios::binary | std::ios::trunc) << text;
        fs::rename(staged, File());
    }

    // Starts a frame of the given length, which lets a test pass a second without sleeping.
    static void AdvanceRealTime(float seconds) { Time::BeginFrame(seconds); }

    stopgo::test::TemporaryFolder folder;
    std::vector<std::string> errors;
};

TEST_F(DevSettingsTest, WithoutAFileEverySectionReadsAsItsDefaultsSilently) {
    EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").latency, 1); // not even loaded
    DevSettings::Load(folder.Path());
    const auto settings = DevSettings::Read<SampleSettings>("sample");
    EXPECT_EQ(settings.latency, 1);
    EXPECT_TRUE(settings.enabled);
    EXPECT_EQ(settings.name, "default");
    // An absent section is an empty object and not null, so keys can be looked up in it directly.
    EXPECT_TRUE(DevSettings::Section("sample").is_object());
    EXPECT_TRUE(DevSettings::Section("sample").empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(DevSettingsTest, ReadsTypedSectionsKeepingDefaultsForMissingKeys) {
    Write(R"({"sample": {"latency": 4, "name": "mine"}, "ads": {"fill": 0.5}})");
    DevSettings::Load(folder.Path());
    const auto settings = DevSettings::Read<SampleSettings>("sample");
    EXPECT_EQ(settings.latency, 4);
    EXPECT_TRUE(settings.enabled);
    EXPECT_EQ(settings.name, "mine");
    EXPECT_EQ(DevSettings::Section("ads").value("fill", 0.0), 0.5); // sections nobody typed yet
    EXPECT_TRUE(errors.empty());
}

TEST_F(DevSettingsTest, MalformedFileGivesTheDefaultsAndOneErrorLine) {
    // 200,000 nested arrays could exhaust the stack of a parser that recurses; this has to end as
    // an ordinary error.
    const std::string deep = "{\"sample\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    // Covers text that doesn't parse, valid JSON whose root is not an object, and an empty file,
    // which is an error although a missing file is not.
    const std::string cases[] = {
        "{\"sample\": {\"latency\": 3}", "not json", "", "[1, 2]", "\"text\"", "null", deep};
    for (const std::string& text : cases) {
        // Shortened so that the deep case doesn't flood the output.
        SCOPED_TRACE(text.substr(0, 40));
        errors.clear();
        Write(text);
        DevSettings::Load(folder.Path());
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").latency, 1);
    }
}

TEST_F(DevSettingsTest, SectionThatIsNotAnObjectIsLoggedAndTheOthersStillRead) {
    Write(R"({"sample": 5, "other": {"latency": 4}})");
    DevSettings::Load(folder.Path());
    // Checked before any Read: the wrong section is reported by Load itself.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"sample\""), std::string::npos);
    EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").latency, 1);
    EXPECT_EQ(DevSettings::Read<SampleSettings>("other").latency, 4);
}

TEST_F(DevSettingsTest, ValueOfTheWrongTypeKeepsItsDefaultWithAnErrorNamingIt) {
    Write(R"({"sample": {"latency": "fast", "name": "mine"}})");
    DevSettings::Load(folder.Path());
    const auto settings = DevSettings::Read<SampleSettings>("sample");
    EXPECT_EQ(settings.latency, 1);
    EXPECT_EQ(settings.name, "mine");
    // One bad value costs only its own field; the name beside it was still read.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sample.latency"), std::string::npos) << errors[0];
}

TEST_F(DevSettingsTest, KeyTheSectionDoesNotHaveIsWarnedAbout) {
    std::vector<std::string> warnings;
    // Replaces the fixture's sink, so errors collects nothing in this test.
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(message);
        }
    });
    // The key is misspelled on purpose. The default for latency stays and the warning quotes the
    // key as written.
    Write(R"({"sample": {"latnecy": 4, "name": "mine"}})");
    DevSettings::Load(folder.Path());
    EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").latency, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("sample.latnecy"), std::string::npos) << warnings[0];
}

TEST_F(DevSettingsTest, ChangedFileIsSeenAtTheFirstRefreshASecondAfterTheLastLook) {
    Write(R"({"sample": {"latency": 2}})");
    DevSettings::Load(folder.Path());
    Write(R"({"sample": {"latency": 3}})");

    AdvanceRealTime(0.5f);
    DevSettings::Refresh();
    EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").latency, 2) << "looked again within the second";
    // The two halves add up to exactly one second, so this also checks that the limit itself
    // counts as due.
    AdvanceRealTime(0.5f);
    DevSettings::Refresh();
    EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").latency, 3);

    // Removing the file is not an error, and it too is noticed only after another second.
    fs::remove(File());
    AdvanceRealTime(1.f);
    DevSettings::Refresh();
    EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").latency, 1) << "a removed file means the defaults";
    EXPECT_TRUE(errors.empty());
}

TEST_F(DevSettingsTest, RevisionMovesOnlyWhenTheAnswersMayHaveChanged) {
    Write(R"({"sample": {"latency": 2}})");
    DevSettings::Load(folder.Path());
    // Revisions are only compared for being equal or different; no particular number is expected.
    const auto loaded = DevSettings::Revision();

    AdvanceRealTime(1.f);
    DevSettings::Refresh();
    EXPECT_EQ(DevSettings::Revision(), loaded) << "the file did not change";

    // An override counts at once, without a Refresh.
    DevSettings::SetOverride("sample", "latency", 9);
    const auto overridden = DevSettings::Revision();
    EXPECT_NE(overridden, loaded);

    StaticReset::ResetAll();
    EXPECT_NE(DevSettings::Revision(), overridden)
        << "a revision cached before a reset must not match after it";
    // The reset must not bring back an earlier number either, or something cached under it would
    // look current.
    EXPECT_NE(DevSettings::Revision(), loaded);
}

TEST_F(DevSettingsTest, OverridesLieOverTheFileAndSurviveItsReRead) {
    Write(R"({"sample": {"latency": 2, "name": "file"}})");
    DevSettings::Load(folder.Path());
    DevSettings::SetOverride("sample", "latency", 5);
    // The file has no such section; the override alone brings it into being.
    DevSettings::SetOverride("extra", "enabled", false);
    EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").latency, 5);
    EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").name, "file");
    EXPECT_FALSE(DevSettings::Read<SampleSettings>("extra").enabled);

    Write(R"({"sample": {"latency": 7, "name": "edited"}})");
    AdvanceRealTime(1.f);
    DevSettings::Refresh();
    // The file now says 7, but the override still covers it. The name has no override and follows
    // the edit.
    EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").latency, 5);
    EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").name, "edited");

    DevSettings::ClearOverrides();
    // The 7 from the last read appears without another Refresh, and the section that existed only
    // as an override falls back to its defaults.
    EXPECT_EQ(DevSettings::Read<SampleSettings>("sample").latency, 7);
    EXPECT_TRUE(DevSettings::Read<SampleSettings>("extra").enabled);
}
} // namespace
