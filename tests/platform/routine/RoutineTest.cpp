/*
 * Checks how coroutine routines start, wait, nest, fail and stop. Start runs a routine up to its
 * first await inside the call, and after that each Engine::Step resumes those whose wait is over.
 * The small routines below report through g_steps or through pointers into the test body, so what
 * those point to has to live as long as the routine may still run. A routine ends by finishing, by
 * throwing, or by being stopped through its handle, its runner or its owner object.
 */
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
// Shared by the whole file, so the fixture empties it before each test.
std::vector<std::string> g_steps;

// The name is taken by value so that it is copied into the coroutine frame; a reference to the
// caller's temporary would dangle after the first await. With count 2 the steps are name0, name1
// and name-end, one per resume.
Routine Steps(std::string name, int count) {
    for (int i = 0; i < count; ++i) {
        g_steps.push_back(name + std::to_string(i));
        co_await NextFrame{};
    }
    g_steps.push_back(name + "-end");
}

Routine WaitScaled(float seconds, bool* done) {
    co_await Seconds{seconds};
    *done = true;
}

Routine WaitReal(float seconds, bool* done) {
    co_await RealSeconds{seconds};
    *done = true;
}

Routine WaitFlag(const bool* flag, int* resumedAt) {
    // The predicate holds the pointer, so it reads the flag's value at the time of each check.
    co_await Until{[flag] { return *flag; }};
    *resumedAt = static_cast<int>(Time::FrameCount());
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child-start");
    co_await NextFrame{};
    log->push_back("child-end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent-start");
    // The child's first part runs at once, and the parent stays suspended until the child has
    // ended.
    co_await Child(log);
    log->push_back("parent-after-child");
}

Routine Throws() {
    // Waiting first makes the throw happen during a frame and not inside Start.
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

Routine StopsItselfAndStartsAnother(RoutineRunner* runner, RoutineHandle* self, bool* afterStop) {
    // This wait is needed: Start returns the handle only after the first part has run, so *self is
    // not yet set before it.
    co_await NextFrame{};
    // Stopping the running routine does not cut it off here; the code goes on to its next await,
    // which is why the Start below still happens.
    runner->Stop(*self);
    runner->Start(Steps("next", 1));
    co_await NextFrame{};
    *afterStop = true; // never reached: the routine was stopped
}

class Routines : public testing::Test {
protected:
    void SetUp() override { g_steps.clear(); }
    void Frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i) {
            engine.Step(dt);
        }
    }
    // Declared in the fixture, so it outlives the runners, which are locals of the test bodies.
    Engine engine;
};
} // namespace

TEST_F(Routines, FirstStepRunsInsideStart) {
    RoutineRunner runner("test");
    auto h = runner.Start(Steps("a", 2));
    EXPECT_EQ(g_steps, (std::vector<std::string>{"a0"}));
    EXPECT_TRUE(runner.IsRunning(h));
    Frames(1);
    EXPECT_EQ(g_steps.back(), "a1");
    Frames(1);
    EXPECT_EQ(g_steps.back(), "a-end");
    EXPECT_FALSE(runner.IsRunning(h));
}

TEST_F(Routines, StoppedWhileSuspendedNeverResumes) {
    RoutineRunner runner("test");
    auto h = runner.Start(Steps("a", 5));
    runner.Stop(h);
    Frames(3);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"a0"}));
    EXPECT_EQ(RoutineScheduler::ActiveCount(), 0u);
}

// The inner scope ends the runner while both routines are suspended, so only their first steps are
// ever logged.
TEST_F(Routines, DestroyingTheRunnerStopsItsRoutines) {
    {
        RoutineRunner runner("test");
        runner.Start(Steps("a", 5));
        runner.Start(Steps("b", 5));
    }
    Frames(2);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"a0", "b0"}));
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextAwaitAndTheNewOneRuns) {
    RoutineRunner runner("test");
    RoutineHandle self;
    bool afterStop = false;
    self = runner.Start(StopsItselfAndStartsAnother(&runner, &self, &afterStop));
    // Frame 1 stops the routine and starts the other, which logs next0 at once; frame 2 logs
    // next-end.
    Frames(3);
    EXPECT_FALSE(afterStop);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"next0", "next-end"}));
}

TEST_F(Routines, SecondsCountScaledTimeAndRealSecondsDoNot) {
    RoutineRunner runner("test");
    bool scaledDone = false, realDone = false;
    runner.Start(WaitScaled(0.5f, &scaledDone));
    runner.Start(WaitReal(0.5f, &realDone));
    Time::SetTimeScale(0.f);
    // 40 frames are about 0.67 real seconds, while scaled time stands still.
    Frames(40);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1.f);
    // 29 frames make about 0.483 scaled seconds, just short of 0.5; two more reach 0.517. The
    // margin keeps rounding at frame 30 out of the result.
    Frames(29);
    EXPECT_FALSE(scaledDone);
    Frames(2);
    EXPECT_TRUE(scaledDone);
}

TEST_F(Routines, UntilResumesOnTheFirstLaterFrameThePredicateHolds) {
    RoutineRunner runner("test");
    bool flag = true;
    int resumedAt = -1;
    const auto startFrame = Time::FrameCount();
    // The flag is already true, yet the wait is first checked on the next frame.
    runner.Start(WaitFlag(&flag, &resumedAt));
    EXPECT_EQ(resumedAt, -1) << "never inside the call that started it";
    Frames(1);
    EXPECT_EQ(resumedAt, startFrame + 1);
}

TEST_F(Routines, AwaitedChildRunsAtOnceAndTheParentResumesAfterIt) {
    RoutineRunner runner("test");
    std::vector<std::string> log;
    runner.Start(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
    // One frame is enough for both: the parent resumes in the same frame in which the child ends.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-after-child"}));
}

TEST_F(Routines, AThrowingRoutineIsLoggedWithItsOwnerAndEnds) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    // The runner's name is what the logged error has to carry, next to the exception's text.
    RoutineRunner runner("Owner");
    auto h = runner.Start(Throws());
    Frames(2);
    EXPECT_FALSE(runner.IsRunning(h));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Owner"), std::string::npos);
    EXPECT_NE(errors[0].find("routine failed"), std::string::npos);
}

TEST_F(Routines, DeactivatingTheOwnerObjectStopsComponentRoutines) {
    struct Host : Component {};
    auto& o = GameObject::Create("host");
    auto& host = o.AddComponent<Host>();
    host.StartRoutine(Steps("h", 5));
    // Deactivation stops the routine at once, so h1 is not logged.
    o.SetActive(false);
    Frames(2);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"h0"}));
    auto& o2 = GameObject::Create("host2");
    o2.AddComponent<Host>().StartRoutine(Steps("d", 5));
    // The destroy waits for the end of the next frame, which leaves the routine one more resume:
    // d0 in Start, then d1.
    SceneManager::Destroy(&o2);
    Frames(3);
    EXPECT_EQ(g_steps.back(), "d1") << "runs until the end-of-frame destroy, then never again";
}
