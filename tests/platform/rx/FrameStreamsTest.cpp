/*
 * Checks the per-frame callbacks, timers and intervals that FrameStreams runs from its static
 * Tick. The clock has to advance before Tick, because timers read the step and frame number of the
 * current frame. A subscription lives until it is disposed, throws, is dropped by a static reset
 * or, for a timer, has fired. The default step of 0.25 is exact in binary, so the sums in these
 * tests hit their due times without rounding.
 */
#include "platform/rx/FrameStreams.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using stopgo::platform::FrameStreams;
using stopgo::platform::Log;
using stopgo::platform::LogLevel;
using stopgo::platform::StaticReset;
using stopgo::platform::Subscription;
using stopgo::platform::Time;
using stopgo::platform::TimeBase;

namespace {
// One engine frame as far as frame streams care: the clock advances, then the Update phase ticks.
void Frame(float dt = 0.25f) {
    Time::BeginFrame(dt);
    FrameStreams::Tick();
}
} // namespace

TEST(FrameStreams, EveryUpdateRunsOncePerFrameUntilDisposed) {
    int calls = 0;
    auto sub = FrameStreams::EveryUpdate([&] { ++calls; });
    Frame();
    Frame();
    sub.Dispose();
    Frame();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(FrameStreams::ActiveCount(), 0u);
}

TEST(FrameStreams, SubscribingAndDisposingInsideTickFollowTheDeliveryRules) {
    std::vector<std::string> seen;
    Subscription added;
    Subscription victim;
    auto first = FrameStreams::EveryUpdate([&] {
        seen.push_back("first");
        // The guard subscribes just once, though this callback runs in both frames.
        if (!added.IsActive()) {
            added = FrameStreams::EveryUpdate([&] { seen.push_back("added"); });
        }
        // The victim comes later in the same tick, so disposing it here keeps it from being called
        // at all.
        victim.Dispose();
    });
    victim = FrameStreams::EveryUpdate([&] { seen.push_back("victim"); });
    Subscription self;
    // The handle is declared before the assignment so that the callback can capture it by
    // reference and dispose itself.
    self = FrameStreams::EveryUpdate([&] {
        seen.push_back("self");
        self.Dispose();
    });

    Frame();
    Frame();

    // In frame 1 "added" joins during the tick and is passed over; in frame 2 it runs after
    // "first". Those two are the subscriptions still active.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "self", "first", "added"}));
    EXPECT_EQ(FrameStreams::ActiveCount(), 2u);
}

TEST(FrameStreams, TimersCountTheirOwnClockThroughTimeScaleChanges) {
    std::vector<std::string> fired;
    // The frame number in the text shows exactly when each timer fires, and relies on the frame
    // counter starting at 0 for this test.
    auto scaled =
        FrameStreams::Timer(1.f, [&] { fired.push_back("scaled@" + std::to_string(Time::FrameCount())); });
    auto unscaled = FrameStreams::Timer(
        1.f, [&] { fired.push_back("unscaled@" + std::to_string(Time::FrameCount())); }, TimeBase::Unscaled);

    Frame();               // 1: scaled 0.25
    Time::SetTimeScale(0); // paused: the scaled timer waits, the unscaled one does not
    Frame();               // 2
    Frame();               // 3
    Frame();               // 4: unscaled reaches 1.0
    // The scaled timer keeps the 0.25 from before the pause and now gains 0.5 per frame.
    Time::SetTimeScale(2);
    Frame(); // 5: scaled 0.75
    Frame(); // 6: scaled 1.25
    Frame(); // 7

    EXPECT_EQ(fired, (std::vector<std::string>{"unscaled@4", "scaled@6"}));
    // Both timers have fired, and a fired timer removes itself.
    EXPECT_EQ(FrameStreams::ActiveCount(), 0u);
}

TEST(FrameStreams, TimerMadeDuringAFrameDoesNotCountTheStepThatAlreadyPassed) {
    Time::BeginFrame(0.25f);
    int fired = 0;
    auto timer = FrameStreams::Timer(0.5f, [&] { ++fired; }); // made in this frame's Update phase
    // This tick belongs to the frame in which the timer was made, so its 0.25 is not counted. The
    // next two frames bring 0.25 and 0.5, and the second one fires.
    FrameStreams::Tick();
    Frame();
    EXPECT_EQ(fired, 0);
    Frame();
    EXPECT_EQ(fired, 1);
}

TEST(FrameStreams, TimerDisposedBeforeItIsDueNeverFires) {
    int fired = 0;
    auto timer = FrameStreams::Timer(0.5f, [&] { ++fired; });
    Frame();
    // Only 0.25 of the 0.5 seconds has passed; the two frames below would otherwise carry it past
    // its due time.
    timer.Dispose();
    Frame();
    Frame();
    EXPECT_EQ(fired, 0);
}

TEST(FrameStreams, IntervalKeepsItsCadenceAndFiresOnceAfterAStall) {
    std::vector<std::int64_t> frames;
    auto interval = FrameStreams::Interval(0.5f, [&] { frames.push_back(Time::FrameCount()); });
    for (int i = 0; i < 4; ++i) {
        Frame(); // frames 1-4: fires at 2 and 4
    }
    // The clock jumps from 1.0 to 4.0. The missed periods are dropped and the next one is due at
    // 4.5, which is frame 7.
    Frame(3.f); // 5: a long stall fires once, not six times
    Frame();    // 6
    Frame();    // 7: half a second after the stall
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 4, 5, 7}));
}

TEST(FrameStreams, ThrowingCallbackIsLoggedAndEndedWhileTheOthersGoOn) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    int thrown = 0;
    int after = 0;
    auto bad = FrameStreams::EveryUpdate([&] {
        ++thrown;
        // The exception ends only this subscription: it is not called in the second frame, while
        // the one after it runs in both.
        throw std::runtime_error("boom");
    });
    auto good = FrameStreams::EveryUpdate([&] { ++after; });

    Frame();
    Frame();
    // The sink refers to the local errors vector, so it is removed before that goes out of scope.
    Log::SetSink(nullptr);

    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(after, 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST(FrameStreams, StaticResetDropsEverySubscription) {
    int calls = 0;
    auto every = FrameStreams::EveryUpdate([&] { ++calls; });
    // A delay of 0 would be due on the next tick, so calls staying at 0 shows that the reset
    // dropped the timer too.
    auto timer = FrameStreams::Timer(0.f, [&] { ++calls; });
    StaticReset::ResetAll();
    Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(FrameStreams::ActiveCount(), 0u);
    every.Dispose(); // handles from before the reset stay safe to dispose
}
