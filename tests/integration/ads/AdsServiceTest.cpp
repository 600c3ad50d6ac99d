/*
 * Drives AdsService against the local ad mediation and header bidding SDKs and checks when ads may
 * show, what they report and how the service recovers from failures. Time exists only in the
 * fixture's Step, which moves the SDKs and then the service, so callbacks and timers play out only
 * as far as a test steps. Outcomes gather in the fixture: hub signals as text, reward and finish
 * callbacks, save requests and analytics switches. Most tests call Start, request an ad, step
 * through its view and close it; those on the interstitial gate and timer call Update directly on
 * a service that was not initialised.
 */
#include "integration/ads/AdsService.h"

#include "frame/connectivity/IInternetCheckingService.h"
#include "frame/hub/Hub.h"
#include "frame/records/PlayerData.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/runtime/UIRuntimeData.h"
#include "frame/services/IUserConsentManager.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/AdsIdentifiers.h"
#include "platform/device/Device.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/sdk/headerbidding/HeaderBiddingSdk.h"
#include "platform/sdk/dev/DevSettings.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace stopgo;
using frame::Data::Hub;
using integration::AdsService;
using platform::AdFormat;
using platform::AdMediationSdk;
using platform::DevSettings;
using platform::HeaderBiddingSdk;

namespace {

class FakeInternet final : public frame::IInternetCheckingService {
public:
    void StartChecking() override {}
    bool InternetAvailable() const override { return available; }
    bool available = true;
};

// Keeps every value as a number, so a flag is written as 0 or 1 and GetBool reads any other number
// than 0 as true. A name that is not in the map reads as 0.
class FakeRemote final : public frame::IRemoteConfigProvider {
public:
    std::string AbGroupName() const override { return "undefined:undefined"; }
    bool GetBool(std::string_view name) const override { return GetDouble(name) != 0.0; }
    double GetDouble(std::string_view name) const override {
        const auto it = values.find(name);
        return it == values.end() ? 0.0 : it->second;
    }
    std::string GetString(std::string_view) const override { return {}; }
    // These set the gate used throughout: interstitials from level 3 on, and more than 30 seconds
    // apart.
    std::map<std::string, double, std::less<>> values{{"Levels_Without_Intersitial", 3},
                                                      {"Interstitial_Interval", 30},
                                                      {"Should_Stop_Timer_While_In_UI", 0},
                                                      {"Banner_Refresh_Time", 10},
                                                      {"Mrec_Refresh_Time", 10}};
};

class FakeSaves final : public frame::ISaveRequestHandler {
public:
    void RequestSave() override { ++requests; }
    int requests = 0;
};

// Consent is given from the start and StartFlow does not call back, so a test must not wait for a
// consent flow to finish.
class FakeConsent final : public frame::IUserConsentManager {
public:
    void StartFlow(std::function<void()>, bool) override {}
    bool GdprConsent() const override { return true; }
    bool NeedShowCmpButton() override { return false; }
    void OpenPrivacyOptions(std::function<void(bool)> onDone) override { onDone(false); }
    void OpenGdprWindowFromSettings() override {}
};

// Twenty frames a second; tolerances in the tests are a few of these frames.
constexpr float kFrame = 0.05f;

// The service over the local ad network, driven by a clock of its own: every Step moves the
// network and the service on by the same time. The harness only provides a scene for the ad
// overlay; it is never stepped.
class AdsServiceTest : public testing::Test {
protected:
    test::HeadlessGame scene;
    FakeInternet internet;
    FakeRemote remote;
    FakeSaves saves;
    FakeConsent consent;
    frame::AdsIdentifiers ids{"sdk-key", "banner-unit", "interstitial-unit", "rewarded-unit", "mrec-unit",
                              "bid-app", "banner-slot", "interstitial-slot", "video-slot"};
    // Declared after the fakes that it is given, so it is destroyed before them.
    std::unique_ptr<AdsService> ads;
    std::vector<std::string> signals; // "<signal> <placement> <result>"
    std::vector<bool> tracking;
    platform::SubscriptionBag watches;
    // paid counts the reward callbacks and finished keeps the answer of each finish callback, so a
    // test can tell a view that ended without a reward from one that has not ended.
    int paid = 0;
    std::vector<bool> finished;
    float now = 0.f; // seconds the fixture's clock has run

    void SetUp() override {
        frame::Data::GameValues::SetData(frame::Data::Progress::PlayerData{});
        // Level 5 is past the first levels without interstitials, and 2048 MB is enough for
        // banners, so a test that needs a refusal has to set it up itself.
        frame::Data::GameValues::SetCurrentLevel(5);
        platform::Device::SetSystemMemoryMb(2048);
        // Loads take one second and a full-screen ad counts down for five; the step lengths in the
        // helpers and tests are chosen around these two numbers.
        Setting("loadSeconds", 1.f);
        Setting("showSeconds", 5.f);
        auto record = [this](const char* signal) {
            // The signal's name is captured by value, since the handler outlives the call to
            // record; the pointer leads to a string literal and stays valid.
            return [this, signal](const types::AdWatchedData& d) {
                if (d.AdType == types::AdType::Banner) {
                    return; // the banner reports each refresh; the cases here are the full-screen ads
                }
                signals.push_back(std::string(signal) + " " + d.Placement + " " + d.Result);
            };
        };
        watches += Hub::AdAvailable.Subscribe(record("available"));
        watches += Hub::AdStarted.Subscribe(record("started"));
        watches += Hub::AdWatch.Subscribe(record("watch"));
        watches += Hub::AnalyticsTrackingEnabled.Subscribe([this](bool on) { tracking.push_back(on); });
    }
    void TearDown() override {
        // Disposing here, while all members are alive, matters because it answers a pending
        // rewarded request through a callback that writes to finished. Tests that reset the
        // service leave null, hence the check.
        if (ads) {
            ads->Dispose();
        }
    }

    static void Setting(const char* key, platform::Json value) {
        DevSettings::SetOverride("ads", key, std::move(value));
    }

    void Make() {
        ads = std::make_unique<AdsService>(internet, remote, saves, consent, AdMediationSdk::Instance(),
                                           HeaderBiddingSdk::Instance(), ids);
    }
    // Made, started and initialised, with both full-screen ads loaded (when the network fills).
    void Start() {
        Make();
        // Init comes before the SDKs are initialised, so the service is already in place when they
        // get ready.
        ads->Init();
        HeaderBiddingSdk::Instance().Initialize(ids.HeaderBiddingAppId);
        AdMediationSdk::Instance().SetSdkKey(ids.SdkKey);
        AdMediationSdk::Instance().Initialize();
        // Half a second more than a load takes, so the first ads are in. This also puts 1.5 s on
        // the interstitial timer.
        Step(1.5f);
        // A failure here leaves only Start, not the test that called it; GoogleTest's fatal
        // assertions return from the function they stand in.
        ASSERT_TRUE(ads->IsInitialized());
    }
    void Step(float seconds, float game = -1.f) {
        // The small margin absorbs rounding in the summed t. Without it, Step(0.2f) could run a
        // fifth frame when four steps of 0.05 add up to slightly less than 0.2.
        for (float t = 0.f; t < seconds - 1e-4f; t += kFrame) {
            now += kFrame;
            // The SDKs move before the service, so what they report in a frame is known to the
            // service's Update of that same frame.
            HeaderBiddingSdk::Tick();
            AdMediationSdk::Advance(kFrame);
            ads->Update(game < 0.f ? kFrame : game, kFrame);
        }
    }
    // True means only that the request was accepted; the reward and the finish arrive through the
    // callbacks in later steps.
    bool Rewarded(const std::string& placement = "revive") {
        return ads->TryShowRewarded([this] { ++paid; }, placement,
                                    [this](bool earned) { finished.push_back(earned); });
    }
    // The viewer's close once the countdown is over (or at once when early).
    void WatchAndClose(bool early = false) {
        // 5.5 s outlasts the countdown of 5 s, while 1 s closes in the middle of it. The 0.2 s
        // after the close give the service four frames to take it in.
        Step(early ? 1.f : 5.5f);
        AdMediationSdk::PressClose();
        Step(0.2f);
    }
    void ShowAndCloseInterstitial() {
        // 31 s passes the 30 s interval even when the timer has just been reset, so the helper can
        // be called repeatedly.
        Step(31.f);
        ads->ShowInterstitial("level_complete_screen");
        WatchAndClose();
        Step(2.f); // the next one loads
    }
};

} // namespace

TEST_F(AdsServiceTest, TheInterstitialGateNeedsTheLevelAndMoreThanTheInterval) {
    struct Case {
        int level;
        float elapsed;
        bool open;
    };
    // Level 3 is the first one allowed, and the time must exceed the interval: exactly 30 s stays
    // shut, 30.5 s opens. The remaining rows fail on just one of the two conditions.
    for (const Case c : {Case{2, 31.f, false}, Case{3, 30.f, false}, Case{3, 30.5f, true},
                         Case{0, 100.f, false}, Case{9, 29.f, false}}) {
        Make();
        frame::Data::GameValues::SetCurrentLevel(c.level);
        // The first argument feeds the interstitial timer. One large step replaces many frames, as
        // the gate looks only at the total.
        ads->Update(c.elapsed, 0.f);
        EXPECT_EQ(ads->CanShowInterstitial(), c.open) << "level " << c.level << " timer " << c.elapsed;
        // Reset before the next round, because Make builds the new service before its assignment
        // lets go of the old one.
        ads.reset();
    }
}

TEST_F(AdsServiceTest, TheStopTimerFlagHoldsTheTimerOnlyWhileTheGameUIIsUp) {
    struct Case {
        bool stopFlag;
        bool gameUI;
        bool runs;
    };
    for (const Case c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true},
                         Case{false, false, true}}) {
        Make();
        // Changed after the service was made, so the flag has to be read at a later time than
        // construction to count.
        remote.values["Should_Stop_Timer_While_In_UI"] = c.stopFlag ? 1 : 0;
        frame::UIRuntimeData::SetGameUIEnabled(c.gameUI);
        ads->Update(2.f, 2.f);
        // Only both together hold the timer at 0; the flag without the game UI, or the UI without
        // the flag, lets the 2 s through.
        EXPECT_EQ(ads->TimeElapsed(), c.runs ? 2.f : 0.f) << c.stopFlag << " " << c.gameUI;
        ads.reset();
    }
}

TEST_F(AdsServiceTest, AnInterstitialShowsOnceTheGateOpensAndResetsTheTimer) {
    Start();
    ads->ShowInterstitial("level_complete_screen");
    EXPECT_TRUE(signals.empty()) << "a closed gate fires nothing";
    // With the 1.5 s from Start the timer stands at about 31.5 s, just past the interval.
    Step(30.f);
    ads->ShowInterstitial("level_complete_screen");
    EXPECT_TRUE(ads->IsInterstitialPlaying());
    // The timer restarts with the request itself, before a single frame of the ad has run.
    EXPECT_EQ(ads->TimeElapsed(), 0.f);
    EXPECT_EQ(signals, std::vector<std::string>{"available level_complete_screen success"});
    EXPECT_TRUE(AdMediationSdk::IsCoveringGame());
    WatchAndClose();
    EXPECT_FALSE(ads->IsInterstitialPlaying());
    EXPECT_EQ(signals, (std::vector<std::string>{"available level_complete_screen success",
                                                 "started level_complete_screen start",
                                                 "watch level_complete_screen watched"}));
    // Analytics goes off for the ad and back on after it, once each.
    EXPECT_EQ(tracking, (std::vector<bool>{false, true}));
}

TEST_F(AdsServiceTest, FailedLoadsRetryAfterDoublingDelaysUpTo64SecondsAndASuccessStartsAgain) {
    Setting("fill", false);
    // Loads fail without taking time, so the gaps measured below are the retry delays alone.
    Setting("loadSeconds", 0.f);
    Start();
    // One load so far: the first retry is due two seconds after the failure, later than the 1.5 s
    // that Start runs.
    ASSERT_EQ(AdMediationSdk::LoadRequests(AdFormat::Interstitial), 1);
    std::vector<float> gaps;
    float last = 2.f * kFrame; // the first load: on the frame after the SDK said it was initialised
    int loads = 1;
    while (gaps.size() < 7) {
        Step(kFrame);
        if (AdMediationSdk::LoadRequests(AdFormat::Interstitial) != loads) {
            loads = AdMediationSdk::LoadRequests(AdFormat::Interstitial);
            gaps.push_back(now - last);
            last = now;
        }
    }
    // The nth failure waits 2 to the power of n seconds, with n capped at 6, so the sixth and
    // seventh both wait 64 s.
    const float expected[] = {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f};
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_NEAR(gaps[i], expected[i], 0.2f) << "retry " << i + 1;
    }
    // The count goes on past the cap; it is only the delay that stops growing.
    EXPECT_EQ(ads->InterstitialRetryAttempt(), 7);

    Setting("fill", true);
    // Long enough for one more full 64 s wait, should the load under way still fail.
    Step(65.f);
    EXPECT_EQ(ads->InterstitialRetryAttempt(), 0) << "a load that fills starts the count again";
}

// One way a rewarded view can end. early closes it before the countdown is over, click presses the
// ad first, watch is the last signal expected, and paid is both the number of rewards and the
// number of save requests.
struct RewardedCase {
    const char* name;
    bool early;
    bool click;
    const char* watch;
    int paid;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of RewardedCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const RewardedCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class RewardedFlowTest : public AdsServiceTest, public testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedFlowTest, ReportsAndCallsBackByHowTheViewEnded) {
    const RewardedCase& c = GetParam();
    Start();
    ASSERT_TRUE(Rewarded());
    EXPECT_TRUE(ads->IsRewardedPlaying());
    if (c.click) {
        Step(1.f);
        AdMediationSdk::PressAd();
    }
    WatchAndClose(c.early);
    EXPECT_FALSE(ads->IsRewardedPlaying());
    EXPECT_EQ(paid, c.paid);
    // The finish callback runs exactly once whatever the ending, and tells whether the reward was
    // earned.
    EXPECT_EQ(finished, std::vector<bool>{c.paid == 1});
    EXPECT_EQ(saves.requests, c.paid);
    EXPECT_EQ(signals,
              (std::vector<std::string>{"available revive success", "started revive start", c.watch}));
    EXPECT_EQ(tracking.back(), true) << "analytics is back on once the ad is gone";
}

// A click changes the reported result from watched to clicked but still earns the reward, whereas
// closing early earns none.
INSTANTIATE_TEST_SUITE_P(Views, RewardedFlowTest,
                         testing::Values(RewardedCase{"watched", false, false, "watch revive watched", 1},
                                         RewardedCase{"closedEarly", true, false, "watch revive canceled", 0},
                                         RewardedCase{"clicked", false, true, "watch revive clicked", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsServiceTest, ADisplayFailureFinishesTheRequestUnrewardedAndLoadsAnother) {
    Start();
    Setting("displayFails", true);
    // The request is still accepted, because an ad is loaded; the failure shows only when the
    // network tries to display it.
    ASSERT_TRUE(Rewarded());
    Step(0.2f);
    EXPECT_FALSE(ads->IsRewardedPlaying());
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(paid, 0);
    // The cancel is reported on the started signal, and no watch signal follows.
    EXPECT_EQ(signals.back(), "started revive canceled");
    EXPECT_EQ(HeaderBiddingSdk::Requests(platform::IHeaderBiddingSdk::Kind::Video), 1)
        << "the next ad is asked for";
}

TEST_F(AdsServiceTest, DisposingMidRequestFinishesItUnrewarded) {
    Start();
    ASSERT_TRUE(Rewarded());
    Step(1.f);
    ads->Dispose();
    // Dispose answers the open request before it returns, so the caller is not left waiting.
    EXPECT_EQ(finished, std::vector<bool>{false});
    AdMediationSdk::PressClose();
    // The ad itself lives on in the network and runs to its end, but neither a reward nor a second
    // finish may reach the caller. TearDown then disposes the same service a second time.
    Step(6.f);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AdsServiceTest, RefusalsFireNothingExceptANotAvailableAnswer) {
    Make();
    EXPECT_FALSE(Rewarded()) << "before initialisation";
    ads.reset();
    // Only rewarded ads stay empty, so interstitials can still load and play further down.
    Setting("noFill", platform::Json::array({"rewarded"}));
    Start();
    EXPECT_TRUE(signals.empty());
    EXPECT_FALSE(Rewarded());
    // An initialised service that merely has no ad does report, unlike the refusal while another
    // ad plays.
    EXPECT_EQ(signals, std::vector<std::string>{"available revive not_available"});

    signals.clear();
    internet.available = false;
    EXPECT_FALSE(Rewarded()) << "offline";
    internet.available = true;
    Step(31.f);
    ads->ShowInterstitial("level_failed_screen");
    // Drops the interstitial's own available signal, so that anything found below comes from the
    // refused request. Rewarded still has no ad here, so silence shows that the playing check
    // comes before the answer about availability.
    signals.clear();
    EXPECT_FALSE(Rewarded()) << "while an interstitial plays";
    EXPECT_TRUE(signals.empty());
    // Refused requests do not run their finish callback; the false return value is the whole
    // answer.
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsServiceTest, HeaderBiddingRidesOnlyWithTheFirstRequestOfEachKind) {
    Start();
    EXPECT_EQ(HeaderBiddingSdk::Requests(platform::IHeaderBiddingSdk::Kind::Interstitial), 0)
        << "the first loads come from the network watch, straight to the mediation";
    ShowAndCloseInterstitial();
    // The load after the first view goes through header bidding, and its response is passed on to
    // the mediation as a local extra parameter.
    EXPECT_EQ(HeaderBiddingSdk::Requests(platform::IHeaderBiddingSdk::Kind::Interstitial), 1);
    EXPECT_NE(AdMediationSdk::LocalExtraParameter(AdFormat::Interstitial, AdsService::kBidResponseKey), "");
    ShowAndCloseInterstitial();
    // The next reload goes without a new bid, so the count stays at 1.
    EXPECT_EQ(HeaderBiddingSdk::Requests(platform::IHeaderBiddingSdk::Kind::Interstitial), 1);
}

TEST_F(AdsServiceTest, BannerAndMediumRectangleNeedMoreThan1024Megabytes) {
    // The limit itself is still too little: 1024 gets no ad views, 1025 gets both.
    for (const int megabytes : {1024, 1025}) {
        SCOPED_TRACE(megabytes);
        platform::StaticReset::ResetAll();
        Setting("loadSeconds", 1.f);
        // Set before Start, since the ad views are created, or left out, while the service
        // initialises.
        platform::Device::SetSystemMemoryMb(megabytes);
        Start();
        const bool views = megabytes > 1024;
        EXPECT_EQ(AdMediationSdk::IsAdViewCreated(AdFormat::Banner), views);
        EXPECT_EQ(AdMediationSdk::IsAdViewCreated(AdFormat::MRec), views);
        // The banner shows by itself after the start, while the medium rectangle waits for
        // ShowMRec.
        EXPECT_EQ(AdMediationSdk::IsAdViewVisible(AdFormat::Banner), views);
        ads->ShowMRec();
        Step(0.1f);
        EXPECT_EQ(ads->IsMRecShown(), views);
        EXPECT_EQ(AdMediationSdk::IsAdViewVisible(AdFormat::MRec), views);
        ads->Dispose();
        ads.reset();
    }
}

TEST_F(AdsServiceTest, ABannerLoadedAfterItWasHiddenStaysHidden) {
    Start();
    ASSERT_TRUE(AdMediationSdk::IsAdViewVisible(AdFormat::Banner));
    int loads = 0;
    // sub keeps the subscription for the whole test; it is declared after loads, so it goes before
    // the counter it writes to.
    auto sub = ads->SubscribeBannerLoaded([&loads] { ++loads; });
    ads->HideBanner();
    // 12 s covers the refresh time of 10 s plus a load of 1 s. The loaded callback still runs, but
    // the finished load must not bring the hidden banner back.
    Step(12.f); // a refresh loads meanwhile
    EXPECT_GE(loads, 1);
    EXPECT_FALSE(AdMediationSdk::IsAdViewVisible(AdFormat::Banner));
    ads->ShowBanner();
    Step(1.5f);
    EXPECT_TRUE(AdMediationSdk::IsAdViewVisible(AdFormat::Banner));
}

TEST_F(AdsServiceTest, AFullScreenAdWhoseEndIsLostIsTakenAsEndedAfterTheTimeout) {
    Start();
    Setting("loseHidden", true);
    ASSERT_TRUE(Rewarded());
    WatchAndClose();
    EXPECT_TRUE(ads->IsRewardedPlaying()) << "no closed callback came";
    Setting("loseHidden", false);
    // With the 5.7 s of WatchAndClose this reaches 4.3 s short of the timeout, counted from the
    // show; the 12 s that follow end 7.7 s past it.
    Step(AdsService::kPlayingTimeoutSeconds - 10.f);
    EXPECT_TRUE(ads->IsRewardedPlaying());
    Step(12.f);
    EXPECT_FALSE(ads->IsRewardedPlaying());
    EXPECT_EQ(paid, 1) << "the reward had come before the close was lost";
    // The timeout finishes the request with what was already earned, so the player keeps the
    // reward.
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_TRUE(Rewarded()) << "rewarded ads work again";
}

TEST_F(AdsServiceTest, AReloadFailingWhileAnAdIsOnScreenKeepsItsPlayingFlag) {
    Start();
    Step(31.f);
    ads->ShowInterstitial("level_complete_screen");
    Step(0.5f);
    // Set only now, with the ad already on screen, so it affects the reload and not the ad being
    // shown.
    Setting("fill", false);
    // Losing and regaining the network is what makes the service load again in the middle of a
    // view.
    DevSettings::SetOverride("network", "reachable", false);
    Step(0.2f);
    DevSettings::SetOverride("network", "reachable", true);
    // The ad has been up for about 2.2 s of its 5 by the end of this step, time enough for the 1 s
    // load to fail.
    Step(1.5f); // the network watch reloads; the load fails while the ad is still up
    EXPECT_GE(ads->InterstitialRetryAttempt(), 1);
    // The failed load may only touch the retry count; clearing the flag is left to the close
    // below.
    EXPECT_TRUE(ads->IsInterstitialPlaying());
    AdMediationSdk::PressClose();
    Step(0.2f);
    EXPECT_FALSE(ads->IsInterstitialPlaying());
}
