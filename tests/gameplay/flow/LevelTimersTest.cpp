/*
 * Steps time by hand to check the play timer, the countdown and the coin score of a level. Frame
 * sets the length of a frame and then ticks the streams the timers count on, so no time passes
 * between calls and the results do not depend on the real clock. Both timers count scaled time,
 * which lets the tests slow or stop them through Time::SetTimeScale.
 */
#include "frame/hub/Hub.h"
#include "gameplay/flow/LevelCountdownTimer.h"
#include "gameplay/flow/LevelPlayTimer.h"
#include "gameplay/flow/LevelScore.h"
#include "platform/core/Time.h"
#include "platform/rx/FrameStreams.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;

namespace {

// One frame of `step` unscaled seconds, as the engine's update phase runs the streams.
void Frame(float step = 0.1f) {
    // The new step has to be in place before the tick, because the timers read it during the tick.
    platform::Time::BeginFrame(step);
    platform::FrameStreams::Tick();
}

void Frames(int count, float step = 0.1f) {
    for (int i = 0; i < count; ++i) {
        Frame(step);
    }
}

// Ten frames of 0.1 s give 1.0, ten more at half scale add 0.5, and ten at scale 0 add nothing.
// The tolerance is for the rounding that builds up when 0.1f is summed.
TEST(LevelPlayTimer, CountsScaledTimeSoItSlowsAndStandsStill) {
    LevelPlayTimer timer;
    timer.Start();
    Frames(10);
    EXPECT_NEAR(timer.PlayTime(), 1.f, 1e-4f);
    platform::Time::SetTimeScale(0.5f);
    Frames(10);
    EXPECT_NEAR(timer.PlayTime(), 1.5f, 1e-4f);
    platform::Time::SetTimeScale(0.f);
    Frames(10);
    EXPECT_NEAR(timer.PlayTime(), 1.5f, 1e-4f);
}

TEST(LevelPlayTimer, PauseKeepsTheTimeContinueResumesItStartBeginsAgain) {
    LevelPlayTimer timer;
    timer.Start();
    Frames(5);
    timer.Pause();
    Frames(5);
    EXPECT_NEAR(timer.PlayTime(), 0.5f, 1e-4f);
    timer.Continue();
    // Two running counts would add 1.0 over the next five frames and end at 1.5.
    timer.Continue(); // a second Continue keeps one count, not double speed
    Frames(5);
    EXPECT_NEAR(timer.PlayTime(), 1.f, 1e-4f);
    timer.Stop();
    Frames(5);
    EXPECT_NEAR(timer.PlayTime(), 1.f, 1e-4f);
    timer.Start();
    EXPECT_FLOAT_EQ(timer.PlayTime(), 0.f);
}

TEST(LevelCountdownTimer, ExpiresOnceWhenTheScaledTimeIsUp) {
    LevelCountdownTimer timer;
    int expired = 0;
    auto subscription = timer.OnTimerExpired.Subscribe([&] { ++expired; });
    timer.Start(1.f);
    platform::Time::SetTimeScale(0.5f);
    // At half scale a frame takes off 0.05 s, so 19 frames use up 0.95 and the twentieth ends the
    // countdown.
    Frames(19);
    EXPECT_EQ(expired, 0);
    EXPECT_NEAR(timer.TimeLeft(), 0.05f, 1e-4f);
    Frame();
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(timer.IsCounting());
    Frames(5);
    EXPECT_EQ(expired, 1);
    // The last step may land at zero or slightly below it, hence no exact comparison.
    EXPECT_LE(timer.TimeLeft(), 0.f);
}

TEST(LevelCountdownTimer, StandsStillAtTimeScaleZero) {
    LevelCountdownTimer timer;
    timer.Start(0.3f);
    platform::Time::SetTimeScale(0.f);
    Frames(100);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.3f);
    EXPECT_TRUE(timer.IsCounting());
}

TEST(LevelCountdownTimer, StartWhileCountingRestartsWithoutExpiringAndStopKeepsTheTimeLeft) {
    LevelCountdownTimer timer;
    int expired = 0;
    auto subscription = timer.OnTimerExpired.Subscribe([&] { ++expired; });
    timer.Start(0.5f);
    Frames(4);
    // Restarts with about 0.1 s left. Five frames later 1.5 of the new 2 seconds remain, and
    // nothing of the old count is carried over.
    timer.Start(2.f);
    EXPECT_EQ(expired, 0);
    Frames(5);
    EXPECT_NEAR(timer.TimeLeft(), 1.5f, 1e-4f);
    timer.Stop();
    // Three seconds of frames, twice what is left, so a countdown that was still running would
    // expire here.
    Frames(30);
    EXPECT_NEAR(timer.TimeLeft(), 1.5f, 1e-4f);
    EXPECT_EQ(expired, 0);
}

// The value is raised to zero first and compared with the stored one afterwards. So -5 is
// announced as 0, and -1, which also becomes 0, changes nothing and stays silent.
TEST(LevelScore, ChangesAreAnnouncedOnceAndANegativeValueStoresZero) {
    std::vector<int> announced;
    auto subscription =
        frame::Data::Hub::LevelCoinsChanged.Subscribe([&](int coins) { announced.push_back(coins); });
    LevelScore::SetCoins(5);
    LevelScore::SetCoins(5);
    LevelScore::SetCoins(-5);
    LevelScore::SetCoins(-1);
    EXPECT_EQ(LevelScore::Coins(), 0);
    EXPECT_EQ(announced, (std::vector<int>{5, 0}));
}

} // namespace
