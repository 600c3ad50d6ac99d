/*
 * Runs the application start-up sequence against fakes that write each call into one shared
 * journal, so the order of the steps can be compared as a list. By default the fakes answer at
 * once and the sequence ends inside Init. Tests that hold an answer or the remote configuration
 * fetch then step the engine frame by frame to see when a wait ends. The rest cover repeated Init
 * calls and a step that throws.
 */
#include "frame/bootstrap/StartupFakes.h"

#include "frame/bootstrap/ApplicationInitializer.h"
#include "frame/services/IAdsService.h"
#include "frame/services/IAnalyticsService.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::frame;
using namespace stopgo::frame::testing;
using Entries = std::vector<std::string>;

namespace {
constexpr float kFrame = 1 / 60.f;

class ApplicationInitializerTest : public ::testing::Test {
protected:
    platform::Engine engine;
    // Declared before the fakes, which take it by reference, and they come before the initializer
    // that is built from them. Members are destroyed in reverse, so the journal outlives its
    // writers.
    Journal journal;
    FakeStaticData staticData{journal};
    FakeInternet internet{journal};
    RecordingInit<IAnalyticsService> analytics{journal, "Analytics"};
    RecordingInit<IAdsService> ads{journal, "Ads"};
    FakeAuth auth{journal};
    FakeSave save{journal};
    RecordingInit<ILocalNotificationService> notifications{journal, "Notifications"};
    FakeConsent consent{journal};
    FakeAdMediation adMediation{journal};
    FakeSdkLoaderFactory sdkLoaders{journal};
    ApplicationInitializer initializer{staticData, internet,      analytics, ads,         auth,
                                       save,       notifications, consent,   adMediation, sdkLoaders};
    int callbacks = 0;

    void Init() {
        // Writes into the same journal, so the callback's place among the service calls is checked
        // as well as its count.
        initializer.Init([this] {
            ++callbacks;
            journal.Add("initialized");
        });
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(kFrame);
        }
    }
};
} // namespace

TEST_F(ApplicationInitializerTest, ServicesThatAnswerAtOnceRunTheWholeSequenceInsideInit) {
    Init();
    Entries expected = kApplicationStartupJournal;
    expected.push_back("initialized");
    EXPECT_EQ(journal.entries, expected);
    EXPECT_TRUE(initializer.IsInitialized());
    EXPECT_EQ(platform::Time::TargetFrameRate(), ApplicationInitializer::kTargetFrameRate);
    // Later frames must not run the callback a second time.
    Step(3);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ApplicationInitializerTest, EachCallbackWaitIsPolledOncePerFrameAndNeverTimesOut) {
    auth.answer.hold = true;
    save.answer.hold = true;
    consent.answer.hold = true;
    Init();
    // 600 frames of 1/60 s are ten seconds, longer than the six-second limit of the remote
    // configuration wait, which must not apply here.
    Step(600); // ten seconds: sign-in has no time-out
    EXPECT_EQ(journal.entries.back(), "Auth.Authenticate");

    // Release only makes the answer available; the sequence moves on when a frame polls for it,
    // hence the same last entry until Step.
    auth.answer.Release();
    EXPECT_EQ(journal.entries.back(), "Auth.Authenticate") << "the wait resumes on its next poll";
    Step();
    EXPECT_EQ(journal.entries.back(), "Save.Synchronize");

    save.answer.Release();
    Step();
    EXPECT_EQ(journal.entries.back(), "Consent.StartFlow(gdpr)");

    // Has to be set before Release, because the consent answer is passed to the ad mediation
    // during Release itself, without a frame in between.
    consent.gdprConsent = true;
    consent.answer.Release();
    EXPECT_EQ(journal.entries.back(), "AdMediation.SetDoNotSell(false)")
        << "the finish callback passes the answer";
    EXPECT_NE(
        std::find(journal.entries.begin(), journal.entries.end(), "AdMediation.SetHasUserConsent(true)"),
        journal.entries.end());
    // The consent has been passed on, but the sequence still waits for its next poll before it
    // finishes.
    EXPECT_FALSE(initializer.IsInitialized());
    Step();
    EXPECT_EQ(journal.entries.back(), "initialized");
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ApplicationInitializerTest, TheRemoteConfigurationWaitEndsOnceMoreThanSixSecondsOfRealTimeHavePassed) {
    sdkLoaders.fetch = Fetch::Never;
    platform::Time::SetTimeScale(0.f); // real time goes on while the game stands still
    // Moves real time away from its start before the load, so a limit counted from start-up
    // instead of from the load would end too early and fail below.
    Step(5);
    Init();
    ASSERT_GE(sdkLoaders.loadRealTime, 0.0);
    int frames = 0;
    // The cap makes a wait that never ends fail the test instead of hanging it.
    while (!initializer.IsInitialized() && frames < 1000) {
        // Taken on both sides of the step: the wait must end in the very frame that crosses the
        // limit, so the time before is at most six seconds and the time after is more.
        const double waitedBefore = platform::Time::RealTimeSinceStartup() - sdkLoaders.loadRealTime;
        Step();
        ++frames;
        const double waited = platform::Time::RealTimeSinceStartup() - sdkLoaders.loadRealTime;
        if (initializer.IsInitialized()) {
            EXPECT_GT(waited, ApplicationInitializer::kRemoteConfigWaitSeconds);
            EXPECT_LE(waitedBefore, ApplicationInitializer::kRemoteConfigWaitSeconds) << "ended a frame late";
        }
    }
    EXPECT_TRUE(initializer.IsInitialized());
    // Six seconds at 60 frames a second are 360 frames; the limit must be exceeded and the frame
    // time is rounded, so one frame either way is allowed.
    EXPECT_NEAR(frames, 360, 1);
}

TEST_F(ApplicationInitializerTest, AFetchThatFailsAtOnceEndsTheWaitAtOnce) {
    sdkLoaders.fetch = Fetch::FailsAtOnce;
    Init();
    EXPECT_TRUE(initializer.IsInitialized());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ApplicationInitializerTest, AFetchEndingLaterEndsTheWaitInTheFrameItIsSeen) {
    sdkLoaders.fetch = Fetch::Never;
    Init();
    Step(30);
    EXPECT_FALSE(initializer.IsInitialized());
    // The fetch result is shared static state, so the test can end the fetch directly; the
    // initializer notices it at its next poll.
    RemoteConfigFetchState::FailFetch();
    Step();
    EXPECT_TRUE(initializer.IsInitialized());
}

TEST_F(ApplicationInitializerTest, InitAfterTheSequenceCallsBackAtOnceAndTouchesNothingElse) {
    Init();
    ASSERT_TRUE(initializer.IsInitialized());
    // Changing the frame rate and emptying the journal exposes a second run: it would set the rate
    // again and add service entries before the callback's.
    platform::Time::SetTargetFrameRate(30);
    journal.entries.clear();
    Init();
    EXPECT_EQ(journal.entries, Entries{"initialized"});
    EXPECT_EQ(platform::Time::TargetFrameRate(), 30);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(ApplicationInitializerTest, ASecondInitWhileRunningOnlyReplacesTheCallback) {
    // The held sign-in keeps the sequence running while the second Init arrives.
    auth.answer.hold = true;
    Init();
    bool replacement = false;
    initializer.Init([&] { replacement = true; });
    auth.answer.Release();
    Step();
    EXPECT_TRUE(replacement);
    // The first callback is dropped, not queued, and the single sign-in entry shows that the
    // sequence was not started over.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "Auth.Authenticate"), 1);
}

TEST_F(ApplicationInitializerTest, AStepThatThrowsEndsTheSequenceThere) {
    std::vector<std::string> errors;
    platform::Log::SetSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    analytics.throwOnInit = true;
    Init();
    // Ten more frames show that no later poll picks the sequence up again after the throw.
    Step(10);
    EXPECT_EQ(journal.entries.back(), "Analytics.Init");
    EXPECT_FALSE(initializer.IsInitialized());
    EXPECT_EQ(callbacks, 0);
    // The exception does not leave Init: it ends as one error line that carries its text.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Analytics is down"), std::string::npos) << errors[0];
}
