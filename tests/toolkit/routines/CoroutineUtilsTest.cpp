/*
 * Runs timed waits as routines and moves them on by stepping an engine with chosen frame times, so
 * no real time passes. Each test starts a routine on the runner, steps some frames, and then looks
 * at the counters and reports that its callbacks filled.
 */
#include "toolkit/routines/CoroutineUtils.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/routine/RoutineRunner.h"
#include "toolkit/routines/Wait.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stopgo;
using toolkit::CoroutineUtils;

namespace {
class CoroutineUtilsTest : public testing::Test {
protected:
    void Frames(int count, float step) {
        for (int i = 0; i < count; ++i) {
            engine.Step(step);
        }
    }

    platform::Engine engine;
    platform::RoutineRunner runner{"waits"};
    int done = 0;
    std::vector<float> reports;
};

// The routine outlives the Start call, so the int behind resumed must live until the last step has
// run.
platform::Routine WaitHalfSecond(int* resumed) {
    co_await toolkit::Wait::HalfSecond;
    ++*resumed;
    co_await toolkit::Wait::ForEndOfFrame;
    ++*resumed;
}
} // namespace

TEST_F(CoroutineUtilsTest, WaitsItsTimeThenCallsDoneOnce) {
    runner.Start(CoroutineUtils::StartWaiting(1.f, [this] { ++done; }));
    // 15 steps of 0.0625 s make 0.9375 s, just short of the wait. Two more make 1.0625 s and pass
    // it.
    Frames(15, 0.0625f);
    EXPECT_EQ(done, 0);
    Frames(2, 0.0625f);
    EXPECT_EQ(done, 1);
    Frames(10, 0.0625f);
    EXPECT_EQ(done, 1);
}

TEST_F(CoroutineUtilsTest, ReportsEachIncrementCountingUpOrDown) {
    runner.Start(CoroutineUtils::StartWaiting(
        1.f, [this] { ++done; }, 0.25f, [this](float t) { reports.push_back(t); }, true));
    // 30 steps of 0.05 s give 1.5 s, enough slack for the one-second wait to finish despite
    // rounding in the sum.
    Frames(30, 0.05f);
    EXPECT_EQ(reports, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_EQ(done, 1);

    reports.clear();
    runner.Start(CoroutineUtils::StartWaiting(
        1.f, [this] { ++done; }, 0.25f, [this](float t) { reports.push_back(t); }, false));
    Frames(30, 0.05f);
    // Counting down reports the time left, so the first report is 1 - 0.25 = 0.75 and the last is
    // 0.
    EXPECT_EQ(reports, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.f}));
    EXPECT_EQ(done, 2);
}

TEST_F(CoroutineUtilsTest, ANonPositiveIncrementIsLoggedAndStillEnds) {
    int errors = 0;
    platform::Log::SetSink(
        [&](platform::LogLevel level, std::string_view) { errors += level == platform::LogLevel::Error; });
    runner.Start(CoroutineUtils::StartWaiting(
        0.5f, [this] { ++done; }, 0.f, [this](float t) { reports.push_back(t); }, true));
    Frames(20, 0.05f);
    // The sink refers to the local errors, so it is taken off before that variable goes away.
    platform::Log::SetSink({});
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(done, 1);
    // With no usable increment the whole duration comes as a single report.
    EXPECT_EQ(reports, std::vector<float>{0.5f});
}

TEST_F(CoroutineUtilsTest, SharedWaitsCountScaledTime) {
    int resumed = 0;
    runner.Start(WaitHalfSecond(&resumed));
    // 7 / 16 = 0.4375 s, still under the half second. Sixteenths are exact in binary, so the
    // eighth step lands on 0.5 without rounding.
    Frames(7, 0.0625f);
    EXPECT_EQ(resumed, 0);
    Frames(1, 0.0625f);
    EXPECT_EQ(resumed, 1) << "eight steps of 1/16 s reach the half second";
    Frames(1, 0.0625f);
    EXPECT_EQ(resumed, 2) << "the end-of-frame wait resumes on the next frame";
}
