/*
 * Runs the analytics SDK, its event sink and the install id provider against a temporary folder.
 * Answers are delivered by Tick, so the tests tick by hand and check that nothing arrives inside
 * the call itself. Remote values are read from a file that a test writes before fetching, with
 * developer overrides on top, and events are read back from the sink's file as JSON lines. Error
 * messages are collected through the log sink, so a test can demand an exact number of them.
 */
#include "platform/sdk/analytics/AnalyticsSdk.h"

#include "platform/core/Log.h"
#include "platform/sdk/analytics/AnalyticsEventSink.h"
#include "platform/sdk/dev/AtomicFile.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/identity/AppIdProvider.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
class AnalyticsSdkTest : public testing::Test {
protected:
    stopgo::test::TemporaryFolder folder;
    std::vector<std::string> errors;

    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
        DevSettings::Load(folder.Path());
        AnalyticsSdk::Open(folder.Path());
        AnalyticsEventSink::Open(folder.Path());
    }
    void WriteRemoteConfig(std::string_view text) const {
        AtomicFile::Write(folder.Path() / AnalyticsSdk::kRemoteConfigFileName, text);
    }
    // Fetches and activates; the fetch's completed flag, or nullopt when it never answered.
    static std::optional<bool> FetchAndActivate() {
        std::optional<bool> completed;
        AnalyticsSdk::Fetch(0, [&](bool c) { completed = c; });
        // The limit turns an answer that never comes into nullopt instead of an endless loop.
        for (int frame = 0; frame < 60 && !completed; ++frame) {
            AnalyticsSdk::Tick();
        }
        bool activated = false;
        // Activates whatever the fetch brought; callers look at the fetch status themselves.
        AnalyticsSdk::Activate([&] { activated = true; });
        for (int frame = 0; frame < 5 && !activated; ++frame) {
            AnalyticsSdk::Tick();
        }
        // Tells only that the fetch came to an end. An unreadable file also gives true here, with
        // a status of Failure.
        return completed;
    }
};
} // namespace

TEST_F(AnalyticsSdkTest, AnswersOnALaterFrameNeverInsideTheCall) {
    int answers = 0;
    AnalyticsSdk::CheckAndFixDependencies([&](AnalyticsSdk::DependencyStatus) { ++answers; });
    AnalyticsSdk::SetConfigSettings(5000, 3'600'000, [&] { ++answers; });
    AnalyticsSdk::SetDefaults({{"flag", true}}, [&] { ++answers; });
    AnalyticsSdk::Fetch(0, [&](bool) { ++answers; });
    EXPECT_EQ(answers, 0);
    AnalyticsSdk::Tick();
    // Of the four requests, all but the fetch are answered on the first Tick.
    EXPECT_EQ(answers, 3) << "the fetch takes its delay";
    // Values come back as text, so the boolean default reads as "true".
    EXPECT_EQ(AnalyticsSdk::GetValue("flag"), "true") << "defaults answer before any fetch";
}

TEST_F(AnalyticsSdkTest, FetchedValuesAreTheFileWithTheDeveloperValuesOverIt) {
    WriteRemoteConfig(R"({"Interstitial_Interval": 45, "Ratio": 0.25, "On": false, "Text": "hi",
                          "Levels": {"Levels": [5, 15]}})");
    // The file says "hi" for this key; the override has to win.
    DevSettings::SetOverride("remoteValues", "Text", "over");
    ASSERT_EQ(FetchAndActivate(), true);
    EXPECT_EQ(AnalyticsSdk::GetLastFetchStatus(), AnalyticsSdk::LastFetchStatus::Success);
    EXPECT_EQ(AnalyticsSdk::GetValue("Interstitial_Interval"), "45");
    EXPECT_EQ(AnalyticsSdk::GetValue("Ratio"), "0.25");
    EXPECT_EQ(AnalyticsSdk::GetValue("On"), "false");
    EXPECT_EQ(AnalyticsSdk::GetValue("Text"), "over");
    // A nested object is returned as compact JSON, without the spaces it had in the file.
    EXPECT_EQ(AnalyticsSdk::GetValue("Levels"), R"({"Levels":[5,15]})");
    // The file has no such key, yet it has a value of its own, unlike the unknown key below, which
    // gives nullopt.
    EXPECT_EQ(AnalyticsSdk::GetValue("ABTestName"), AnalyticsSdk::kDefaultAbTestName);
    EXPECT_EQ(AnalyticsSdk::GetValue("Missing"), std::nullopt);
}

TEST_F(AnalyticsSdkTest, AnUnreadableRemoteFileFailsTheFetchWithAnErrorLine) {
    // The first text is cut off. The other two are valid JSON, but their root is not an object.
    for (const char* text : {"{\"Interstitial_Interval\": ", "[1, 2]", "\"text\""}) {
        // Cleared on each pass so that the count of 1 below belongs to this text alone.
        errors.clear();
        WriteRemoteConfig(text);
        ASSERT_EQ(FetchAndActivate(), true) << text;
        EXPECT_EQ(AnalyticsSdk::GetLastFetchStatus(), AnalyticsSdk::LastFetchStatus::Failure) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("remote_config.json is not a JSON object"), std::string::npos);
    }
}

TEST_F(AnalyticsSdkTest, EventsBecomeOneJsonLineEachInTheDataFolder) {
    // The parameters keep their types: "1" stays a quoted string, while 2 and 0.5 are written as
    // numbers.
    AnalyticsSdk::LogEvent("level_start", {{"level_number", "1"}, {"attempt", 2}, {"value", 0.5}});
    AnalyticsSdk::SetUserProperty("ab_group", "a:b");
    // Switching collection off drops the event after it but leaves the lines already written.
    AnalyticsSdk::SetAnalyticsCollectionEnabled(false);
    AnalyticsSdk::LogEvent("dropped");
    // Nothing is flushed or closed first, so the lines must have reached the file by the time the
    // calls returned.
    std::ifstream file(folder.Path() / AnalyticsEventSink::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"event":"level_start","params":{"level_number":"1","attempt":2,"value":0.5}})",
                         R"({"user_property":"ab_group","value":"a:b"})"}));
}

TEST_F(AnalyticsSdkTest, AnInstallIdFileThatHoldsNoIdIsReplaced) {
    AtomicFile::Write(folder.Path() / AppIdProvider::kFileName, "not an id");
    AppIdProvider::Open(folder.Path());
    std::string id;
    AppIdProvider::GetAppId([&](const std::string& answer) { id = answer; }, [](const auto&) {});
    // Still empty: the answer waits for the Tick below.
    EXPECT_EQ(id, "");
    AppIdProvider::Tick();
    EXPECT_EQ(id.size(), 32u);
    // The new id must be in the file as well, in place of the bad text, so that a later read finds
    // the same one.
    EXPECT_EQ(AtomicFile::Read(folder.Path() / AppIdProvider::kFileName), id);
    EXPECT_EQ(errors.size(), 1u);
}
