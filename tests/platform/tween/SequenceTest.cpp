/*
 * Checks how a sequence places tweens, intervals, callbacks and other sequences on one timeline
 * and plays them. The tests build the timeline first, since it is closed to additions once it has
 * started, then move time on and compare the driven floats and the logged events. Advance goes in
 * ticks of 0.125 s unless told otherwise, so the times used are multiples of the tick and
 * callbacks report exact times.
 */
#include "platform/tween/Sequence.h"
#include "support/LogCapture.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include "TweenTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stopgo::platform {
namespace {

using tweentest::Advance;
using tweentest::Step;

class SequenceFixture : public testing::Test {
protected:
    float x = 0.f;
    float y = 0.f;
    Sequence seq = Tweens::CreateSequence();
    std::vector<std::string> events;

    // Holds value by reference, so the float must outlive the tween. Linear easing makes the
    // expected values plain fractions of the duration.
    Tween To(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(EaseType::Linear);
    }
    // Logs the name with the sequence's time when it fires.
    std::function<void()> Mark(std::string name) {
        // The time is read when the callback fires, not when it is made, and is that of seq even
        // for a callback inside a nested sequence. Five characters are enough for three decimals,
        // as in 0.125.
        return [this, name] { events.push_back(name + "@" + std::to_string(seq.Elapsed()).substr(0, 5)); };
    }
};

TEST_F(SequenceFixture, AppendedTweensRunOneAfterAnotherFromWhereThePreviousEnded) {
    // Both tweens are made while x is 0. The second reads its start value when its turn comes, so
    // at 1.5 s it is half way from 1 to 3.
    seq.Append(To(x, 1.f, 1.f)).Append(To(x, 3.f, 1.f));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Advance(1.f);
    EXPECT_FLOAT_EQ(x, 2.f); // the second started at 1, not at 0
    Advance(0.5f);
    EXPECT_EQ(x, 3.f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceFixture, JoinRunsWithThePreviousAndInsertAtItsTime) {
    float z = 0.f;
    // Join starts y together with x at 0, and Insert puts z at 1.5 to 2. The duration is the
    // latest end, 2, not the sum of the parts. At 1.75 s z is half way.
    seq.Append(To(x, 1.f, 1.f)).Join(To(y, 1.f, 0.5f)).Insert(1.5f, To(z, 1.f, 0.5f));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.f);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(z, 0.f);
    Advance(1.5f);
    EXPECT_EQ(y, 1.f);
    EXPECT_FLOAT_EQ(z, 0.5f);
}

TEST_F(SequenceFixture, CallbacksIntervalsAndTweensFireInTimelineOrder) {
    // PrependInterval shifts what is already placed by 0.25, so the callback inserted at 0.25
    // fires at 0.5 and the tween runs from 0.25 to 1.25. The sequence's own OnStart is not
    // shifted: it fires on the first tick, at 0.125.
    seq.AppendCallback(Mark("first"))
        .Append(To(x, 1.f, 1.f).OnStart(Mark("tween start")).OnComplete(Mark("tween end")))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("after interval"))
        .InsertCallback(0.25f, Mark("inserted"))
        .PrependInterval(0.25f)
        .OnStart(Mark("seq start"))
        .OnComplete(Mark("seq end"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.75f);
    Advance(2.f);
    EXPECT_EQ(events, (std::vector<std::string>{"seq start@0.125", "first@0.250", "tween start@0.250",
                                                "inserted@0.500", "tween end@1.250", "after interval@1.750",
                                                "seq end@1.750"}));
}

TEST_F(SequenceFixture, NestedSequencesKeepTheirOwnTimelines) {
    Sequence inner = Tweens::CreateSequence();
    // Inner lasts 1 s and begins at 0.5 on the outer timeline, so its callback at 0.5 fires at 1.0
    // outside. At 1.25 outside it is at 0.75, half way through y.
    inner.AppendInterval(0.5f).AppendCallback(Mark("inner callback")).Append(To(y, 1.f, 0.5f));
    seq.Append(To(x, 1.f, 0.5f)).Append(inner).AppendCallback(Mark("outer callback"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    Advance(1.25f);
    EXPECT_EQ(x, 1.f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Advance(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner callback@1.000", "outer callback@1.500"}));
    EXPECT_FALSE(inner.IsActive()); // ended with its sequence
}

TEST_F(SequenceFixture, RestartLoopsReplayFromTheValuesCapturedAtTheFirstStart) {
    x = 2.f;
    // One loop lasts 1.5 s, so 1.75 s is 0.25 s into the second: 2 + 0.25 * (4 - 2) = 2.5. A start
    // value read again there would be 4 and x would not move.
    seq.Append(To(x, 4.f, 1.f)).AppendInterval(0.5f).SetLoops(2);
    Advance(1.25f);
    EXPECT_EQ(x, 4.f);
    Advance(0.5f); // into the second loop: back on 2, not re-read as 4
    EXPECT_FLOAT_EQ(x, 2.5f);
    Advance(1.25f);
    EXPECT_EQ(x, 4.f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceFixture, YoyoLoopsPlayTheTimelineBackwards) {
    int crossings = 0;
    seq.Append(To(x, 1.f, 1.f))
        .Append(To(y, 1.f, 1.f))
        .InsertCallback(1.5f, [&] { ++crossings; })
        .SetLoops(2, LoopType::Yoyo);
    // The timeline is 2 s long, so 2.5 s is 0.5 s into the way back, at position 1.5: x is still
    // at its end and y is half undone. The callback at 1.5 is crossed on this tick for the second
    // time.
    Advance(2.5f);
    EXPECT_EQ(x, 1.f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Advance(1.f);
    EXPECT_EQ(y, 0.f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Advance(0.5f);
    EXPECT_EQ(x, 0.f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(crossings, 2); // once each way
}

TEST_F(SequenceFixture, EndlessLoopFiresItsCallbackOncePerLoop) {
    int blinks = 0;
    // The callback sits on the very end of the loop, where one loop meets the next, so it could
    // easily be missed or fired twice. The second Advance uses smaller ticks to show that the
    // count does not depend on the tick length.
    seq.AppendInterval(0.25f).AppendCallback([&] { ++blinks; }).SetLoops(-1);
    Advance(1.f);
    EXPECT_EQ(blinks, 4);
    Advance(0.25f, 0.25f / 8.f);
    EXPECT_EQ(blinks, 5);
}

TEST_F(SequenceFixture, KillWithCompleteLandsEveryChildOnItsEnd) {
    seq.Append(To(x, 1.f, 1.f))
        .Append(To(y, 2.f, 1.f))
        .AppendCallback(Mark("callback"))
        .OnComplete(Mark("end"));
    Advance(0.5f);
    // Completing also covers what has not begun: y was still waiting for its turn, and the
    // callback after it fires before OnComplete.
    seq.Kill(true);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 2.f);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].substr(0, 3), "end");
}

TEST_F(SequenceFixture, ChildrenAreControlledThroughTheirSequence) {
    stopgo::test::LogCapture log;
    Tween child = To(x, 1.f, 1.f);
    seq.Append(child);
    // A child takes no orders of its own: Kill and Pause are ignored and each logs one info line,
    // the two counted below.
    child.Kill();
    child.Pause();
    EXPECT_TRUE(child.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_TRUE(child.IsPlaying());
    seq.Pause();
    // A child has no pause of its own to report, so its IsPlaying follows the sequence.
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(log.infos.size(), 2u);

    Step(0.125f);
    seq.Append(To(y, 1.f, 1.f)); // too late: it has started
    EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
    EXPECT_EQ(log.infos.size(), 3u);
}

TEST_F(SequenceFixture, ParallelChildSequencesFinishBeforeTheParentCompletes) {
    // Icons that start one after another, each with its own timeline, all inside one parent.
    std::vector<float> icons(3, 0.f);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Sequence icon = Tweens::CreateSequence();
        // The icons end at 0.5, 0.75 and 1.0. The tweens keep references into the vector, so it
        // must not grow while they run.
        icon.AppendInterval(0.25f * static_cast<float>(i))
            .Append(To(icons[i], 1.f, 0.5f))
            .AppendCallback([&, i] { events.push_back("icon " + std::to_string(i)); });
        seq.Insert(0.f, icon);
    }
    // The last icon ends at 1.0, the same moment as the parent, so the order of the final two
    // events shows that children finish first.
    seq.OnComplete([&] { events.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
    Advance(0.5f);
    EXPECT_EQ(icons[0], 1.f);
    EXPECT_FLOAT_EQ(icons[1], 0.5f);
    EXPECT_EQ(icons[2], 0.f);
    Advance(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"icon 0", "icon 1", "icon 2", "done"}));
}

TEST_F(SequenceFixture, SequenceKilledFromAChildCallbackStopsAtOnce) {
    // The kill comes from inside the sequence's own tick, at 0.5, exactly where y would begin. The
    // sequence must notice it before it goes on to the next child, or y would move.
    seq.Append(To(x, 1.f, 0.5f).OnComplete([&] { seq.Kill(); })).Append(To(y, 1.f, 0.5f));
    Advance(1.f);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 0.f);
    EXPECT_FALSE(seq.IsActive());
}

} // namespace
} // namespace stopgo::platform
