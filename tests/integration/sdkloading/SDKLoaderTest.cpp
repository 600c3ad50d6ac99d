/*
 * Tests the start-up of the SDK loaders and the remote configuration fetch. SDKLoader first asks
 * for an application id and, whether that succeeds or fails, then runs its operations in order,
 * carrying on past one that throws. RemoteConfigLoader sends the defaults, fetches, and ends with
 * exactly one of two flags set; on success the provider has its values before the flag is set and
 * the event is raised. Developer overrides choose the outcome and are set before Load is called.
 */
#include "integration/sdkloading/SDKLoader.h"

#include "frame/remoteconfig/RemoteConfigFetchState.h"
#include "frame/remoteconfig/RemoteConfigProvider.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "integration/sdkloading/RemoteConfigLoader.h"
#include "platform/sdk/dev/AtomicFile.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/identity/AppIdProvider.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::integration;

namespace {
// Stands in for a real loader and records that it ran. It keeps a reference to the journal, so the
// journal has to outlive it; the tests declare the journal before the loader that owns the
// operations.
class RecordingOperation final : public ILoadingOperation {
public:
    RecordingOperation(std::vector<std::string>& journal, std::string name, bool throws)
        : _journal(journal), _name(std::move(name)), _throws(throws) {}
    void Load() override {
        // The name is recorded before the throw, so a failing operation still shows its place in
        // the order.
        _journal.push_back(_name);
        if (_throws) {
            throw std::runtime_error(_name + " broke");
        }
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
    bool _throws;
};

// Hands out settings that a test can edit directly. Load does nothing, so it never overwrites what
// the test put there.
class FakeStaticData final : public frame::IStaticDataService {
public:
    frame::SettingsStaticData settings;
    const frame::SettingsStaticData& SettingsStaticData() const override { return settings; }
    void Load() override {}
};
} // namespace

TEST(SDKLoaderTest, AsksForTheApplicationIdThenStartsEveryLoaderInOrderPastOneThatThrows) {
    test::HeadlessGame game;
    test::LogCapture log;
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<ILoadingOperation>> operations;
    for (const char* name : {"remote config", "mediation", "social", "attribution"}) {
        // Only the second of the four throws, which leaves two operations behind it to prove that
        // the sequence goes on.
        operations.push_back(
            std::make_unique<RecordingOperation>(journal, name, std::string(name) == "mediation"));
    }
    // Ownership of the operations moves to the loader; the test sees them only through the journal
    // from here on.
    SDKLoader loader(std::move(operations));
    loader.Load();
    // Load only starts the id request. The operations run on later frames, so the journal is still
    // empty when it returns.
    EXPECT_TRUE(journal.empty()) << "the loaders wait for the application id";
    ASSERT_TRUE(game.RunUntil([&] { return journal.size() == 4; }, 120));
    EXPECT_EQ(journal, (std::vector<std::string>{"remote config", "mediation", "social", "attribution"}));
    // The exception is caught and logged with its text, so a broken loader leaves a trace.
    EXPECT_TRUE(log.HasError({"Catch System.Exception: mediation broke"}));
    EXPECT_TRUE(SDKLoader::UserIdRequestSuccess());
    // The id that was given out is also the one stored on disk.
    EXPECT_EQ(platform::AtomicFile::Read(game.DataDir() / platform::AppIdProvider::kFileName),
              SDKLoader::UserId());
}

TEST(SDKLoaderTest, AFailedIdRequestLeavesNoUserIdAndTheLoadersStillRun) {
    test::HeadlessGame game;
    test::LogCapture log;
    // Set before Load, so that the first request already fails.
    platform::DevSettings::SetOverride("identity", "fail", true);
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<ILoadingOperation>> operations;
    operations.push_back(std::make_unique<RecordingOperation>(journal, "only", false));
    SDKLoader loader(std::move(operations));
    loader.Load();
    // Two attempts, each followed by the 5 s retry wait.
    ASSERT_TRUE(game.RunUntil([&] { return !journal.empty(); }, 60 * 12));
    EXPECT_FALSE(SDKLoader::UserIdRequestSuccess());
    // A failed request leaves the id empty, and the flag tells that apart from a real answer.
    EXPECT_EQ(SDKLoader::UserId(), "");
    EXPECT_TRUE(log.HasError({"Something went wrong : [ApplicationIdentity]: Failed", "after 2 attempts"}));
}

// Wires a real provider and loader to editable static data. Members are built in declaration
// order, so staticData has to come before the two that take it. Both exist before SetUp fills in
// the defaults, and a test can still change them until it calls Load.
class RemoteConfigLoaderTest : public ::testing::Test {
protected:
    test::HeadlessGame game;
    FakeStaticData staticData;
    frame::RemoteConfigProvider provider{staticData};
    RemoteConfigLoader loader{staticData, provider};

    void SetUp() override {
        // One default of each kind is enough for the fetch. The number is 30, so a test that reads
        // 45 knows the value came from the fetch and not from here.
        auto& values = staticData.settings.RemoteConfigValues;
        values.DefaultBooleanValues = {{"timer_enabled", false}};
        values.DefaultNumberValues = {{"Interstitial_Interval", 30.0}};
        values.DefaultStringValues = {{"Bonus_Levels", "{}", "", std::nullopt}};
    }
    // Returns true as soon as either flag is set, so it does not tell success from failure; the
    // tests check the flags afterwards. False means that the frames ran out first.
    bool RunUntilSettled(int frames = 240) {
        return game.RunUntil(
            [] {
                return frame::RemoteConfigFetchState::IsRemoteConfigFetchCompleted() ||
                       frame::RemoteConfigFetchState::IsRemoteConfigFetchFailed();
            },
            frames);
    }
};

TEST_F(RemoteConfigLoaderTest, ASuccessfulFetchGivesValuesThenTheFlagThenTheEventPastAThrowingSubscriber) {
    test::LogCapture log;
    platform::DevSettings::SetOverride("remoteValues", "Interstitial_Interval", 45);
    std::vector<std::string> seen;
    // Registered before the reader, so the reader is called only if the exception is contained.
    auto throwing =
        RemoteConfigLoader::OnRemoteConfigFetchCompleted([] { throw std::runtime_error("reader broke"); });
    // Reads the value and the flag inside the callback, which fixes the order: had the event come
    // first, the text would say 30 or unset.
    auto reader = RemoteConfigLoader::OnRemoteConfigFetchCompleted([&] {
        seen.push_back("event: interval " + std::to_string(provider.GetInt("Interstitial_Interval")) +
                       ", flag " + (RemoteConfigLoader::IsRemoteConfigFetchCompleted() ? "set" : "unset"));
    });
    loader.Load();
    // Load returns before the answer is in, so the provider has no fetched values yet.
    EXPECT_FALSE(provider.HasFetchedValues());
    ASSERT_TRUE(RunUntilSettled());
    // One entry also proves that the event was raised once.
    EXPECT_EQ(seen, (std::vector<std::string>{"event: interval 45, flag set"}));
    EXPECT_FALSE(RemoteConfigLoader::IsRemoteConfigFetchFailed());
    EXPECT_TRUE(log.HasError({"reader broke"}));
    EXPECT_EQ(provider.AbGroupName(), "local_test:a");
}

// One "remoteConfig" developer switch that makes the fetch fail.
struct FailingSwitch {
    const char* key;
    // A Json value lets one case carry a string and the other a boolean.
    platform::Json value;
};
// GoogleTest finds this through the parameter's type and prints the key in failure messages
// instead of raw bytes.
void PrintTo(const FailingSwitch& s, std::ostream* out) {
    *out << s.key;
}

// The base fixture is a plain Test, so the parameter interface is added beside it.
class RemoteConfigFetchFailureTest : public RemoteConfigLoaderTest,
                                     public ::testing::WithParamInterface<FailingSwitch> {};

TEST_P(RemoteConfigFetchFailureTest, SetsOnlyTheFailedFlag) {
    platform::DevSettings::SetOverride("remoteConfig", GetParam().key, GetParam().value);
    int events = 0;
    auto watch = RemoteConfigLoader::OnRemoteConfigFetchCompleted([&] { ++events; });
    loader.Load();
    // The wait also ends on success, so the flag checks below are what prove the failure.
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_TRUE(RemoteConfigLoader::IsRemoteConfigFetchFailed());
    EXPECT_FALSE(RemoteConfigLoader::IsRemoteConfigFetchCompleted());
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(provider.HasFetchedValues());
    // With no fetched values the provider falls back to this placeholder group, where a successful
    // fetch gives a real one.
    EXPECT_EQ(provider.AbGroupName(), "undefined:undefined");
}

// The key becomes the suffix of the test name, so keys have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(StatusOrFault, RemoteConfigFetchFailureTest,
                         ::testing::Values(FailingSwitch{"status", "failure"}, FailingSwitch{"fail", true}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(RemoteConfigLoaderTest, ADuplicateDefaultIsReportedAndMarksTheFetchFailedAtOnce) {
    test::LogCapture log;
    // SetUp already defines this name as a boolean, so the clash is between two kinds of default
    // and not within one list.
    staticData.settings.RemoteConfigValues.DefaultNumberValues.push_back({"timer_enabled", 1.0});
    loader.Load();
    ASSERT_TRUE(RunUntilSettled(30)) << "the start-up must not wait out its 6 s for this";
    EXPECT_TRUE(RemoteConfigLoader::IsRemoteConfigFetchFailed());
    EXPECT_TRUE(log.HasError({"timer_enabled", "defined twice"}));
}

// FillDefaults is called directly, without a game or a fetch. It merges the three lists into one
// map, and an asset's text takes the place of the plain value when there is one.
TEST(RemoteConfigLoaderDefaultsTest, AStringDefaultWithATextAssetSendsTheAssetText) {
    frame::RemoteConfigValues values;
    values.DefaultBooleanValues = {{"flag", true}};
    values.DefaultNumberValues = {{"count", 2.5}};
    values.DefaultStringValues = {
        {"plain", "value", "", std::nullopt},
        {"asset", "value", "StaticData/levels_timer.json", std::string("from the asset")}};
    std::map<std::string, platform::AnalyticsSdk::DefaultValue> defaults;
    RemoteConfigLoader::FillDefaults(values, defaults);
    EXPECT_EQ(defaults.at("flag"), platform::AnalyticsSdk::DefaultValue(true));
    EXPECT_EQ(defaults.at("count"), platform::AnalyticsSdk::DefaultValue(2.5));
    EXPECT_EQ(defaults.at("plain"), platform::AnalyticsSdk::DefaultValue(std::string("value")));
    EXPECT_EQ(defaults.at("asset"), platform::AnalyticsSdk::DefaultValue(std::string("from the asset")));
}
