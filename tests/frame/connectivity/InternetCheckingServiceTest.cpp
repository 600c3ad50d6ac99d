/*
 * Tests the polling of the connection, the pausing of game time and the loading of the game scene.
 * For the polling, an override decides whether the network is reachable, engine steps let time
 * pass, and a recording screen shows what the service asked for and in which order. The service
 * checks once inside StartChecking and then every three seconds, so the tests place their changes
 * before, between or after those moments.
 */
#include "frame/connectivity/InternetCheckingService.h"
#include "frame/connectivity/IWaitingScreenService.h"
#include "frame/connectivity/SceneLoadService.h"
#include "frame/connectivity/TimeService.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/dev/DevSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace stopgo;
using frame::InternetCheckingService;
using platform::NetworkReachability;

namespace {

// Both calls go into one list, so the order of showing and hiding can be checked as well as the
// number.
class RecordingWaitingScreen final : public frame::IWaitingScreenService {
public:
    void ShowScreen() override { calls.push_back("show"); }
    void HideScreen() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

class InternetCheckingServiceTest : public testing::Test {
protected:
    platform::Engine engine;
    RecordingWaitingScreen waitingScreen;
    // Built from the screen declared above it. Members are destroyed in reverse order, so the
    // screen exists for the whole life of the service.
    InternetCheckingService service{waitingScreen};

    // Overrides are static and would otherwise carry an unreachable network into the next test.
    ~InternetCheckingServiceTest() override { platform::DevSettings::ClearOverrides(); }

    static void SetReachable(bool reachable) {
        platform::DevSettings::SetOverride("network", "reachable", reachable);
    }
    // Frames of 1/60 s of real time.
    void RunSeconds(float seconds) {
        // Rounded, not truncated, because a product such as 2.3 * 60 need not be exact in float:
        // 2.3 s give 138 frames and 0.3 s give 18.
        for (long i = std::lround(seconds * 60.f); i > 0; --i) {
            engine.Step(1.f / 60.f);
        }
    }
};

} // namespace

TEST_F(InternetCheckingServiceTest, StartingOfflineShowsTheWaitingScreenWithinTheCall) {
    SetReachable(false);
    EXPECT_FALSE(service.InternetAvailable()) << "false until checking starts";
    service.StartChecking();
    EXPECT_FALSE(service.InternetAvailable());
    EXPECT_EQ(waitingScreen.calls, std::vector<std::string>{"show"});
    EXPECT_TRUE(service.IsChecking());
    // Seven seconds take in the checks at 3 s and 6 s, and neither repeats the call.
    RunSeconds(7.f);
    EXPECT_EQ(waitingScreen.calls, std::vector<std::string>{"show"}) << "no change, nothing more";
}

TEST_F(InternetCheckingServiceTest, StartingOnlineOnlyAsksToHideAScreenThatMayNotExist) {
    // With no override set the network counts as reachable, and the first check asks for a hide
    // although no show came before it.
    service.StartChecking();
    EXPECT_TRUE(service.InternetAvailable());
    EXPECT_EQ(waitingScreen.calls, std::vector<std::string>{"hide"});
}

TEST_F(InternetCheckingServiceTest, ALossIsSeenAtTheNextThreeSecondCheckEvenWithTimeStopped) {
    service.StartChecking();
    waitingScreen.calls.clear();
    RunSeconds(0.5f);
    SetReachable(false);
    // Game time stands still from here, so a check that still comes must be running on real time.
    platform::Time::SetTimeScale(0.f);
    // 0.5 + 2.3 = 2.8 s, just short of the check at 3 s; the next 0.3 s lead to 3.1 s, just past
    // it.
    RunSeconds(2.3f);
    EXPECT_TRUE(service.InternetAvailable()) << "the first check after the start is 3 s later";
    RunSeconds(0.3f);
    EXPECT_FALSE(service.InternetAvailable());
    EXPECT_EQ(waitingScreen.calls, std::vector<std::string>{"show"});

    SetReachable(true);
    RunSeconds(3.1f);
    EXPECT_TRUE(service.InternetAvailable());
    EXPECT_EQ(waitingScreen.calls, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(InternetCheckingServiceTest, ADropShorterThanOneIntervalGoesUnnoticed) {
    service.StartChecking();
    waitingScreen.calls.clear();
    // The network is gone from 1 s to 2 s only, so the checks at 3 s and 6 s both find it back.
    RunSeconds(1.f);
    SetReachable(false);
    RunSeconds(1.f);
    SetReachable(true);
    RunSeconds(6.f);
    EXPECT_TRUE(waitingScreen.calls.empty());
}

TEST_F(InternetCheckingServiceTest, DisposingEndsTheChecks) {
    service.StartChecking();
    service.Dispose();
    EXPECT_FALSE(service.IsChecking());
    SetReachable(false);
    // Long enough for two checks had they gone on. The service keeps its last answer, true,
    // although the network is now off.
    RunSeconds(7.f);
    EXPECT_TRUE(service.InternetAvailable());
}

TEST_F(InternetCheckingServiceTest, StartingAgainKeepsOneCheckRunning) {
    service.StartChecking();
    service.StartChecking();
    SetReachable(false);
    RunSeconds(3.1f);
    // Each start checks at once and asks for a hide even when nothing changed; the loss then adds
    // a single show.
    EXPECT_EQ(waitingScreen.calls, (std::vector<std::string>{"hide", "hide", "show"}));
}

TEST(InternetCheckingServiceReachability, MobileDataAndLocalNetworksCountAsOnline) {
    EXPECT_TRUE(InternetCheckingService::IsAvailable(NetworkReachability::ReachableViaLocalAreaNetwork));
    // Compared with the class's own constant, so the test follows that setting instead of fixing
    // its value.
    EXPECT_EQ(InternetCheckingService::IsAvailable(NetworkReachability::ReachableViaCarrierDataNetwork),
              InternetCheckingService::AllowCarrierDataNetwork);
    EXPECT_FALSE(InternetCheckingService::IsAvailable(NetworkReachability::NotReachable));
}

TEST(TimeService, PauseStopsGameTimeAndResumeGivesBackTheScaleBeforeIt) {
    frame::TimeService time;
    platform::Time::SetTimeScale(0.5f); // the finish's slow motion
    time.Pause();
    EXPECT_EQ(platform::Time::TimeScale(), 0.f);
    time.Pause(); // a second pause must not take 0 as the scale to go back to
    time.Resume();
    EXPECT_EQ(platform::Time::TimeScale(), 0.5f);

    platform::Time::SetTimeScale(0.25f);
    time.Resume(); // no pause before it: nothing to give back
    EXPECT_EQ(platform::Time::TimeScale(), 0.25f);
    time.Pause();
    time.Resume();
    EXPECT_EQ(platform::Time::TimeScale(), 0.25f);
    // The scale is static, so normal speed is put back for whatever runs next.
    platform::Time::SetTimeScale(1.f);
}

TEST(SceneLoadService, LoadsTheGameSceneBetweenFrames) {
    platform::Engine engine;
    int builds = 0;
    platform::SceneManager::RegisterScene("Game", [&](platform::Scene&) { ++builds; });
    frame::SceneLoadService().LoadGameSceneAsync();
    // The request only leaves a load pending; the builder runs inside the next Step, which takes
    // the count from 0 to 1.
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(platform::SceneManager::IsLoadPending());
    engine.Step(1.f / 60.f);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(platform::SceneManager::ActiveScene().Name(), "Game");
}
