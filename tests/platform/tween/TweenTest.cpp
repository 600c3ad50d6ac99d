/*
 * Checks single tweens: timing, loops, delays, callbacks, control through handles, errors thrown
 * by user code, and changes made while a tick is running. A tween reads and writes its value
 * through a getter and a setter, usually on the fixture's x, and moves when Advance or Step ticks
 * the manager. Advance goes in ticks of 0.125 s, which fixes how many updates a test expects.
 * Tweens live in a manager shared by all tests, so checks that ActiveCount is zero also rely on
 * none being left over from before.
 */
#include "platform/core/Random.h"
#include "support/LogCapture.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include "TweenTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace stopgo::platform {
namespace {

using tweentest::Advance;
using tweentest::Step;

// A float the tweens drive, with a log of callbacks.
class TweenFixture : public testing::Test {
protected:
    // The driven value. A tween reads it when it starts, so a test sets it before the first tick
    // or during a delay.
    float x = 0.f;
    std::vector<std::string> events;

    // The tween reaches x through this, so it must not be ticked once the fixture is gone. Linear
    // easing keeps the expected values simple: from 0 to 10 in 1 s, x is 5 at 0.5 s.
    Tween ToX(float end, float duration) {
        return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration)
            .SetEase(EaseType::Linear);
    }
    std::function<void()> Record(std::string name) {
        return [this, name] { events.push_back(name); };
    }
};

TEST_F(TweenFixture, PlaysFromTheNextTickAndEndsExactlyOnItsValue) {
    Tween t = ToX(10.f, 1.f).OnComplete(Record("complete")).OnKill(Record("kill"));
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(x, 0.f); // nothing moves before the first Tick
    Advance(0.5f);
    EXPECT_FLOAT_EQ(x, 5.f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    Advance(0.5f);
    EXPECT_EQ(x, 10.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    // An ended tween must stay silent, so the number of events does not change.
    Advance(1.f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenFixture, CallbacksComeInOrder) {
    ToX(1.f, 0.25f)
        .SetLoops(2)
        .OnStart(Record("start"))
        .OnUpdate(Record("update"))
        .OnStepComplete(Record("step"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    Advance(0.5f);
    // Each loop of 0.25 s takes two ticks, hence two updates. The update comes before the step
    // that ends the loop, and on the last tick OnComplete and OnKill follow it.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "step", "update", "update",
                                                "step", "complete", "kill"}));
}

TEST_F(TweenFixture, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
    Tween t = ToX(10.f, 1.f).SetDelay(0.5f).OnStart(Record("start"));
    Advance(0.25f);
    x = 4.f; // changed during the delay: the tween starts from here
    // This tick uses up the delay exactly, so the tween starts with no time on its own clock:
    // Elapsed leaves the delay out. From 4 to 10 it is then at 7 after half a second.
    Advance(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(x, 4.f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(x, 7.f);
    Advance(0.5f);
    EXPECT_EQ(x, 10.f);
}

TEST_F(TweenFixture, ZeroDurationLandsOnTheEndAtTheFirstTick) {
    Tween t = ToX(3.f, 0.f).OnComplete(Record("complete"));
    // With no duration there is no progress to divide by; the first tick goes straight to the end
    // and completes.
    Step(0.125f);
    EXPECT_EQ(x, 3.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(events.size(), 1u);
}

// The value of x expected for one loop type after 1.25 s, 1.5 s and at the end of three loops.
struct LoopCase {
    LoopType type;
    float at1_25;
    float at1_5;
    float atEnd;
};

TEST_F(TweenFixture, LoopTypes) {
    // Three loops of 0 -> 10 over 1 s.
    const LoopCase cases[] = {
        {LoopType::Restart, 2.5f, 5.f, 10.f},
        {LoopType::Yoyo, 7.5f, 5.f, 10.f},
        {LoopType::Incremental, 12.5f, 15.f, 30.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each case must begin at 0, because the tween takes its start value from x and the case
        // before left x at its own end.
        x = 0.f;
        int steps = 0;
        Tween t = ToX(10.f, 1.f).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        Advance(1.25f);
        EXPECT_FLOAT_EQ(x, c.at1_25);
        EXPECT_EQ(t.CompletedLoops(), 1);
        Advance(0.25f);
        EXPECT_FLOAT_EQ(x, c.at1_5);
        Advance(1.5f);
        EXPECT_FLOAT_EQ(x, c.atEnd);
        EXPECT_EQ(steps, 3);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenFixture, YoyoWithAnEvenLoopCountEndsOnTheStart) {
    x = 2.f;
    // The second loop runs back, so the tween completes on its start value 2 and not on the end
    // value 10.
    ToX(10.f, 0.5f).SetLoops(2, LoopType::Yoyo);
    Advance(0.5f);
    EXPECT_EQ(x, 10.f);
    Advance(0.5f);
    EXPECT_EQ(x, 2.f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenFixture, EndlessLoopsRunUntilKilledAndCompleteAtTheEndOfTheirLoop) {
    Tween t = ToX(10.f, 1.f).SetLoops(-1, LoopType::Yoyo).OnComplete(Record("complete"));
    // Twenty whole loops and a quarter. Loops count from 0 and even ones run forward, so loop 20
    // is on its way up, at 2.5.
    Advance(20.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_EQ(t.CompletedLoops(), 20);
    t.Complete(); // the loop it is in runs forward, so it ends on the end value
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, KillWithAndWithoutComplete) {
    float y = 0.f;
    Tween a = ToX(10.f, 1.f).OnComplete(Record("a complete")).OnKill(Record("a kill"));
    Tween b = Tweens::To([&] { return y; }, [&](float v) { y = v; }, 10.f, 1.f)
                  .SetEase(EaseType::Linear)
                  .OnComplete(Record("b complete"))
                  .OnKill(Record("b kill"));
    Advance(0.25f);
    // Kill leaves x where it is and skips OnComplete; Kill(true) first lands on the end and runs
    // OnComplete. OnKill runs in both cases, as the last callback.
    a.Kill();
    b.Kill(true);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_EQ(y, 10.f);
    EXPECT_EQ(events, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    Advance(1.f);
    EXPECT_FLOAT_EQ(x, 2.5f);
}

TEST_F(TweenFixture, PauseRestartAndRewind) {
    Tween t = ToX(10.f, 1.f).OnStart(Record("start"));
    Advance(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Time spent in pause is lost to the tween: after Play it goes on from 2.5 and needs another
    // 0.25 s to reach 5.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    t.Play();
    Advance(0.25f);
    EXPECT_FLOAT_EQ(x, 5.f);

    // Restart goes on playing and lets OnStart fire again, so start is logged twice.
    t.Restart();
    EXPECT_EQ(x, 0.f); // back on the start at once, not re-read
    Advance(0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start"}));

    // Rewind also writes the start value at once but leaves the tween paused; it stays at 0 until
    // Play.
    t.Rewind();
    EXPECT_EQ(x, 0.f);
    EXPECT_FALSE(t.IsPlaying());
    Advance(0.5f);
    EXPECT_EQ(x, 0.f);
    t.Play();
    Advance(1.f);
    EXPECT_EQ(x, 10.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, RelativeEndAndFrom) {
    x = 3.f;
    // The end is taken as an offset from the start value, so x goes from 3 to 3 + 2 = 5.
    ToX(2.f, 1.f).SetRelative();
    Advance(1.f);
    EXPECT_EQ(x, 5.f);

    x = 3.f;
    ToX(10.f, 1.f).From(); // from the end value back to the current one
    EXPECT_EQ(x, 10.f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(x, 6.5f);
    Advance(0.5f);
    EXPECT_EQ(x, 3.f);

    x = 3.f;
    // With a value, From replaces the start and keeps the end, so x = 3 plays no part.
    ToX(10.f, 1.f).From(1.f);
    EXPECT_EQ(x, 1.f);
    Advance(1.f);
    EXPECT_EQ(x, 10.f);
}

TEST_F(TweenFixture, UnscaledTweenRunsWhileTheTimeScaleIsZero) {
    float y = 0.f;
    Tween scaled = ToX(1.f, 1.f);
    // SetUpdate(true) puts the tween on unscaled time. It gains 0.5 s in each Advance and
    // completes, while the scaled one gains nothing at scale 0 and 0.25 s at scale 0.5.
    Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f)
        .SetEase(EaseType::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0.f);
    Advance(0.5f);
    EXPECT_EQ(x, 0.f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Time::SetTimeScale(0.5f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(y, 1.f);
    EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenFixture, AnEndedHandleNeverReachesTheTweenThatReusesItsSlot) {
    // Zero duration, so one tick ends it and frees its place before the next tween is made.
    Tween old = ToX(1.f, 0.f);
    Step(0.125f);
    ASSERT_FALSE(old.IsActive());
    float y = 0.f;
    Tween fresh = Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f);
    // The old handle may now name a place that fresh occupies. Kill and Pause must see that the
    // handle is out of date and do nothing.
    old.Kill();
    old.Pause();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    // A handle made without a tween counts as inactive.
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenFixture, ThrowingCallbacksAreLoggedAndPlayGoesOn) {
    stopgo::test::LogCapture log;
    Tween t = ToX(1.f, 0.5f)
                  .OnUpdate([] { throw std::runtime_error("boom"); })
                  .OnComplete([] { throw std::runtime_error("bang"); })
                  .OnKill(Record("kill"));
    // Four ticks give four failing updates and then a failing completion. An exception is logged
    // and costs nothing but that callback: x still reaches its end and OnKill still runs.
    Advance(0.5f);
    EXPECT_EQ(x, 1.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    ASSERT_EQ(log.errors.size(), 5u); // four updates and the completion
    EXPECT_NE(log.errors[0].find("boom"), std::string::npos);
    EXPECT_NE(log.errors[4].find("bang"), std::string::npos);
}

TEST_F(TweenFixture, ThrowingSetterEndsTheTweenSilently) {
    stopgo::test::LogCapture log;
    Tween t = Tweens::To([] { return 0.f; }, [](float) { throw std::runtime_error("setter"); }, 1.f, 1.f)
                  .OnKill(Record("kill"));
    // A tween that cannot write its value is of no more use, unlike one with a failing callback.
    // It ends on the first error without OnKill, so there is a single log entry rather than one a
    // tick.
    Step(0.125f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(TweenFixture, TweensCreatedDuringATickStartAtTheNextOne) {
    float y = 0.f;
    Tween second;
    // The completion runs inside a tick, so the new tween joins the manager while it is going
    // through its tweens. It must wait for the next tick, or it would already have gained time and
    // y would not be 0.
    ToX(1.f, 0.25f).OnComplete([&] {
        second = Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f).SetEase(EaseType::Linear);
    });
    Advance(0.25f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(y, 0.f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(y, 0.25f);
}

TEST_F(TweenFixture, ATweenMayKillOrRestartItselfFromItsCallbacks) {
    // Declared before it is assigned so that the callback can capture it by reference. The
    // callback runs on a later tick, when the handle is filled in.
    Tween self;
    self = ToX(10.f, 1.f).OnUpdate([&] {
        if (x >= 5.f) {
            self.Kill();
        }
    });
    // x grows by 1.25 a tick and meets 5 on the fourth. The kill happens within that update, and
    // later ticks must not move x on.
    Advance(1.f);
    EXPECT_FLOAT_EQ(x, 5.f);
    EXPECT_FALSE(self.IsActive());

    x = 0.f;
    int restarts = 0;
    Tween again;
    again = ToX(10.f, 0.5f).OnComplete([&] { ++restarts; });
    again.OnStepComplete([&] {
        // OnStepComplete comes before OnComplete, so on the first pass restarts is still 0 and the
        // restart cancels the completion. The second pass finds it at 1, lets the tween complete
        // and OnComplete makes it 2.
        if (restarts == 0 && x == 10.f) {
            again.Restart(); // replays instead of completing this time
            ++restarts;
        }
    });
    Advance(0.5f);
    EXPECT_TRUE(again.IsActive());
    EXPECT_EQ(x, 0.f);
    Advance(0.5f);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(restarts, 2);
}

TEST_F(TweenFixture, CallbacksThatCreateKillAndRestartOthersMidTickStayConsistent) {
    // Seeded mayhem: every callback picks a tween and kills, completes, restarts or pauses it, or
    // starts a new one or a sequence. Run under the sanitizers, this catches use of freed records.
    std::vector<Tween> all;
    // Stays at 64 elements, because the tweens keep references to them. Several tweens may drive
    // the same one.
    std::vector<float> values(64, 0.f);
    // A fixed seed replays the same choices, so a failure can be repeated.
    Random::SetSeed(5);
    // chaos and make call each other, so this is declared first and filled in below. The callbacks
    // hold it by reference and use whatever it contains when they fire.
    std::function<void()> chaos;
    auto make = [&] {
        float& v = values[static_cast<std::size_t>(Random::Range(0, 64))];
        // The upper bound is left out for whole numbers, so this picks -1 to 2 loops and one of
        // three loop types. Some tweens are endless and some have almost no duration.
        Tween t = Tweens::To([&v] { return v; }, [&v](float n) { v = n; }, 1.f, Random::Range(0.f, 0.5f))
                      .SetLoops(Random::Range(-1, 3), static_cast<LoopType>(Random::Range(0, 3)))
                      .OnUpdate([&] { chaos(); })
                      .OnComplete([&] { chaos(); })
                      .OnKill([&] { chaos(); });
        all.push_back(t);
    };
    chaos = [&] {
        // Acts about one time in four. Its actions fire callbacks that call chaos again, so this
        // and the limit of 400 handles keep the recursion and the number of tweens in bounds.
        if (Random::Range(0, 4) != 0 || all.size() > 400) {
            return;
        }
        // A copy, not a reference: the call below can run callbacks that add to all, and a vector
        // that grows moves its elements.
        Tween pick = all[static_cast<std::size_t>(Random::Range(0, static_cast<int>(all.size())))];
        switch (Random::Range(0, 6)) {
        case 0:
            pick.Kill();
            break;
        case 1:
            pick.Complete();
            break;
        case 2:
            pick.Restart();
            break;
        case 3:
            pick.TogglePause();
            break;
        case 4:
            make();
            break;
        default: {
            Sequence seq = Tweens::CreateSequence();
            // The setter itself calls chaos, so changes also come while a child's value is being
            // written and not just from its callbacks.
            seq.Append(Tweens::Value(0.f, 1.f, 0.2f, [&](float) { chaos(); })).AppendCallback([&] {
                chaos();
            });
            // The sequence goes into the list but its child does not, since ActiveCount counts
            // top-level tweens.
            all.push_back(seq);
        }
        }
    };
    for (int i = 0; i < 40; ++i) {
        make();
    }
    // 300 frames of 1/30 s are ten seconds of play, and the counts are compared after each one so
    // that a mismatch shows up in the frame that caused it.
    for (int frame = 0; frame < 300; ++frame) {
        Step(1.f / 30.f);
        // Every top-level tween is in `all`: the handles and the manager agree on what is alive.
        const auto active =
            std::count_if(all.begin(), all.end(), [](const Tween& t) { return t.IsActive(); });
        ASSERT_EQ(static_cast<std::size_t>(active), TweenManager::ActiveCount());
    }
    // Emptied before KillAll: callbacks fired while everything is ending would otherwise start new
    // tweens, and the count would not reach 0.
    chaos = [] {};
    Tweens::KillAll();
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenFixture, ResetKillsEverythingSilently) {
    Tween t = ToX(1.f, 1.f).OnKill(Record("kill"));
    Step(0.125f);
    // Unlike Kill, a reset runs no callbacks. Handles kept from before it must still be usable and
    // report that their tween has ended.
    StaticReset::ResetAll();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace stopgo::platform
