/*
 * Fires gameplay, ad and social events at the service and compares the records that reach the
 * analytics sink, including their order, parameter text and key order. The fixture resets the
 * player data before calling Init, and from then on the tests drive the service through hub events
 * or direct revenue calls. What was sent is read back from the sink's lines, which Events parses
 * and Names shortens to event names. The exact counts need a sink that is empty when each test
 * starts. Time comes from a plain number the tests move by hand, so no test waits on a real clock.
 */
#include "integration/analytics/AnalyticsService.h"

#include "frame/hub/Hub.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "platform/json/JsonText.h"
#include "platform/scene/Templates.h"
#include "platform/sdk/analytics/AnalyticsEventSink.h"
#include "platform/sdk/social/SocialSdk.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::integration;
using Hub = frame::Data::Hub;
using GameValues = frame::Data::GameValues;

namespace {
class FakeRemoteConfig final : public frame::IRemoteConfigProvider {
public:
    // This value has to come back unchanged as the ab_group parameter, colon included, in the
    // records compared below.
    std::string AbGroupName() const override { return "exp:b"; }
    bool GetBool(std::string_view) const override { return false; }
    double GetDouble(std::string_view) const override { return 0.0; }
    std::string GetString(std::string_view) const override { return {}; }
};

class CountingSaves final : public frame::ISaveRequestHandler {
public:
    // Counts how often a save is asked for; nothing is written. The rainbow path tests read it to
    // see that a changed counter leads to a request.
    int requests = 0;
    void RequestSave() override { ++requests; }
};

class AnalyticsServiceTest : public ::testing::Test {
protected:
    FakeRemoteConfig remoteConfig;
    CountingSaves saves;
    // The service reads this in seconds through a lambda that captures the fixture, so adding to
    // it in a test moves the service's clock at once.
    double now = 100.0;
    // Must stay below the fakes and the clock: members are built in declaration order, and the
    // service is handed references to the first two.
    AnalyticsService service{remoteConfig, saves, nullptr, [this] { return now; }};

    void SetUp() override {
        GameValues::SetData(frame::Data::Progress::PlayerData{});
        service.Init();
    }

    // The events sent so far, as {"event": ..., "params": {...}} records (user properties left out).
    static std::vector<platform::Json> Events() {
        // Lines that do not parse, or that hold no "event" key, are passed over silently, so a
        // malformed record shows up as a missing event and not as a parse error.
        std::vector<platform::Json> events;
        for (const auto& line : platform::AnalyticsEventSink::Lines()) {
            auto record = platform::JsonText::Parse(line);
            if (record && record->contains("event")) {
                events.push_back(*record);
            }
        }
        return events;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& event : Events()) {
            // Records with an "sdk" key get its value glued to the front without a separator: sdk
            // "attribution" with event "ad_revenue" reads "attributionad_revenue". Records without
            // the key give the bare event name.
            names.push_back(event.value("sdk", std::string()) + event["event"].get<std::string>());
        }
        return names;
    }
    static types::LevelData Level(std::string name, types::LevelType type) {
        types::LevelData level;
        level.levelName = std::move(name);
        level.levelType = type;
        return level;
    }
};
} // namespace

TEST_F(AnalyticsServiceTest, LevelEventsCarryTheNumbersTheTypeAndTheRoundedUpProgressAndTime) {
    // With the stored bonus level at 2, the bonus events are expected to say level_number 3, while
    // the level count of 9 goes out unchanged.
    GameValues::SetCurrentBonusLevel(2);
    GameValues::SetLevelCount(9);
    Hub::LevelStartedAnalytic.Fire(Level("bonus_lvl_003", types::LevelType::Bonus));
    Hub::LevelFinish.Fire(types::LevelFinishData(1.f, 20.f, 1, false));
    Hub::LevelStartedAnalytic.Fire(Level("lvl_004", types::LevelType::Normal));
    // Progress and time are rounded up, not to the nearest: 0.423 is 42.3 percent and goes out as
    // 43, and 12.01 seconds goes out as 13. Rounding to nearest would give 42 and 12.
    Hub::Restart.Fire(types::LevelFinishData(0.423f, 12.01f, 0, true));

    const auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    // Comparing the whole text pins the key order and the fact that the numbers are sent as
    // strings.
    EXPECT_EQ(
        platform::JsonText::Write(events[0]),
        R"({"event":"level_start","params":{"level_number":"3","level_name":"bonus_lvl_003","level_count":"9",)"
        R"("level_loop":"1","level_random":"0","level_type":"bonus","game_mode":"classic","ab_group":"exp:b"}})");
    EXPECT_EQ(events[1]["params"]["level_number"], "3");
    EXPECT_EQ(events[1]["params"]["result"], "win");
    EXPECT_EQ(events[1]["params"]["continue"], "1");
    const auto& lost = events[3]["params"];
    EXPECT_EQ(lost["level_type"], "normal");
    EXPECT_EQ(lost["result"], "times_up");
    EXPECT_EQ(lost["progress"], "43");
    EXPECT_EQ(lost["time"], "13");
    std::vector<std::string> keys;
    // The expected list is not alphabetical, so this holds only while the Json type keeps keys in
    // the order they were added.
    for (auto it = lost.begin(); it != lost.end(); ++it) {
        keys.push_back(it.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"level_number", "level_name", "level_count", "level_loop",
                                              "level_random", "level_type", "game_mode", "result", "time",
                                              "skin_name", "progress", "continue", "ab_group"}));
}

TEST_F(AnalyticsServiceTest, TrackingOffDropsOrdinaryEventsButKeepsChallengesAndRevenue) {
    Hub::LevelStartedAnalytic.Fire(Level("lvl_001", types::LevelType::Normal));
    // From here until tracking is turned on again, the level finish and the rainbow path start
    // must leave no record, while the challenge pair and the ad revenue still go out.
    Hub::AnalyticsTrackingEnabled.Fire(false);
    Hub::LevelFinish.Fire(types::LevelFinishData(1.f, 5.f, 0, false));
    Hub::ChallengeStartedAnalyticForGD.Fire("challenge_01", "popup");
    Hub::ChallengeFinishAnalyticForGD.Fire();
    // One paid interstitial yields two records, a "purchase" and the attribution SDK's
    // "ad_revenue".
    service.OnAdRevenuePaid(AdFormat::Interstitial, {0.02, "network", "unit-1"});
    Hub::RainbowPathStart.Fire();
    Hub::AnalyticsTrackingEnabled.Fire(true);
    Hub::LevelFinish.Fire(types::LevelFinishData(1.f, 5.f, 0, false));

    EXPECT_EQ(Names(), (std::vector<std::string>{"level_start", "challenge_start", "challenge_finish",
                                                 "purchase", "attributionad_revenue", "level_finish"}));
    // The finish event is fired without arguments, so its entry point can only come from the
    // challenge start before it, which the service has to remember.
    EXPECT_EQ(Events()[2]["params"]["entry_point"], "popup");
    EXPECT_EQ(Events()[3]["params"].contains("location"), false) << "interstitial revenue has no location";
    EXPECT_EQ(GameValues::RainbowPathAttemptCount(), 1) << "the attempt counts with tracking off";
    EXPECT_EQ(saves.requests, 1);
}

TEST_F(AnalyticsServiceTest, MediumRectangleRevenueIsForwardedOncePerSecond) {
    // The clock starts at 100.0. At 100.5 the window is half a second old and nothing goes out; at
    // 101.1 it is 1.1 seconds old and 0.7 is sent. That send starts a new window, so 0.9 at 101.6
    // is held back again.
    service.OnAdRevenuePaid(AdFormat::MediumRectangle,
                            {0.0, "network", "mrec"}); // starts the window, sends nothing
    now += 0.5;
    service.OnAdRevenuePaid(AdFormat::MediumRectangle, {0.5, "network", "mrec"});
    now += 0.6;
    service.OnAdRevenuePaid(AdFormat::MediumRectangle, {0.7, "network", "mrec"});
    now += 0.5;
    service.OnAdRevenuePaid(AdFormat::MediumRectangle, {0.9, "network", "mrec"});
    const auto events = Events();
    ASSERT_EQ(Names(), (std::vector<std::string>{"purchase", "attributionad_revenue"}));
    // The amount is that of the call that passed the window, not a sum: adding the held 0.5 would
    // have given 1.2.
    EXPECT_EQ(events[0]["params"]["value"], 0.7);
    EXPECT_EQ(events[0]["params"]["ad_format"], "mrec");
}

TEST_F(AnalyticsServiceTest, EventsWithoutWhatTheyNeedAreSkippedWithALogLine) {
    test::LogCapture log;
    Hub::ChallengeFinishAnalyticForGD.Fire();
    Hub::AdWatch.Fire(types::AdWatchedData{types::AdType::Rewarded, "1", "shop", "watched", ""});
    types::CharacterData missingModel;
    missingModel.Id = "skin";
    // No template is registered under this path, so the unlock must produce no event; the next
    // test registers one and gets its skin_unlock.
    missingModel.ModelTemplate = "Characters/NoSuchModel";
    Hub::CharacterUnlocked.Fire(missingModel);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(log.HasInfo({"challenge_finish without a challenge start"}));
    EXPECT_TRUE(log.HasInfo({"video_ads_watch before any level"}));
}

TEST_F(AnalyticsServiceTest, AdSkinRateUsAndRainbowPathEventsCarryTheirParameters) {
    Hub::LevelStartedAnalytic.Fire(Level("lvl_001", types::LevelType::Normal));
    // The expected names below hold nothing for this banner, so its availability must not add a
    // record.
    Hub::AdAvailable.Fire(types::AdWatchedData{types::AdType::Banner, "1", "lobby", "ok", "net"});
    Hub::AdWatch.Fire(types::AdWatchedData{types::AdType::Rewarded, "", "shop", "watched", ""});
    // The builder does nothing; it is the registration that matters, because the unlock event is
    // skipped when the model template cannot be found.
    platform::Templates::Register("Test/SkinModel", [](platform::GameObject&) {});
    types::CharacterData skin;
    skin.Id = "skin";
    skin.ModelTemplate = "Test/SkinModel";
    skin.Rarity = types::CharacterRarity::Legendary;
    skin.Pricing = types::CharacterPricing::RewardedVideo;
    Hub::CharacterUnlocked.Fire(skin);
    Hub::TrackRateUs.Fire("periodic", 4);
    Hub::RainbowPathStart.Fire();
    Hub::RainbowPathFinish.Fire();

    const auto events = Events();
    ASSERT_EQ(Names(), (std::vector<std::string>{"level_start", "video_ads_watch", "skin_unlock", "rate_us",
                                                 "rainbow_path_start", "rainbow_path_finish"}));
    EXPECT_EQ(events[1]["params"]["connection"], "undefined");
    EXPECT_EQ(events[1]["params"]["network"], "undefined");
    EXPECT_EQ(events[1]["params"]["ad_type"], "rewarded");
    EXPECT_EQ(events[1]["params"]["level_loop"], "0");
    // The skin is reported by its template path and not by its Id, and a rewarded video price
    // appears as "specific_ads".
    EXPECT_EQ(platform::JsonText::Write(events[2]["params"]),
              R"({"skin_name":"Test/SkinModel","skin_type":"cube","skin_rarity":"legendary",)"
              R"("unlock_type":"specific_ads","ab_group":"exp:b"})");
    EXPECT_EQ(events[3]["params"]["rate_result"], "4");
    // Unlike most level parameters, the attempt is compared as a number and not as a string. Start
    // raises the counter to 1, and finish reports that same 1 before the counter goes back to 0.
    EXPECT_EQ(events[4]["params"]["attempt"], 1);
    EXPECT_EQ(events[5]["params"]["attempt"], 1);
    EXPECT_EQ(GameValues::RainbowPathAttemptCount(), 0);
    // One request comes from the start raising the counter and one from the finish clearing it.
    EXPECT_EQ(saves.requests, 2) << "the saved rainbow path counters ask for a save when they change";
}

TEST_F(AnalyticsServiceTest, SocialEventsGoOutOnceTheSocialSdkIsInitialised) {
    Hub::TrackSocialEvent.Fire("before");
    platform::SocialSdk::Init({});
    platform::SocialSdk::Tick();
    Hub::TrackSocialEvent.Fire("after");
    // Turning tracking off silences social events too, so of the three fired only "after" is left,
    // shown with its "social" prefix.
    Hub::AnalyticsTrackingEnabled.Fire(false);
    Hub::TrackSocialEvent.Fire("while an ad shows");
    EXPECT_EQ(Names(), (std::vector<std::string>{"socialafter"}));
}
