/*
 * Runs a wait that ends by its condition, a time-out or a cancellation through a table of cases,
 * and checks how operation results print and compare. Each wait runs as a routine on a headless
 * game, with a clock that the test moves before each frame, so the number of condition calls is
 * exact.
 */
#include "integration/common/Tasks.h"
#include "integration/common/OperationResult.h"
#include "platform/routine/RoutineRunner.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

using namespace stopgo;
using namespace stopgo::integration::Tarvelo::Common;

namespace {
struct WaitCase {
    const char* name; // also the test's name
    bool cancelBefore;
    // With 2, calls one and two answer true and the third answers false, which gives the expected
    // 3 calls.
    int waiterTrueFor;     // calls answering true before it answers false
    int cancelAfterFrames; // -1: never
    // The first flag says the wait timed out, the second that it was cancelled; both false means
    // the condition ended it.
    WaitOutcome expected;
    int expectedCalls;
};

// Names the case in test listings (instead of its bytes, which hold a pointer).
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

class WaitWhileOrTimeoutTest : public ::testing::TestWithParam<WaitCase> {};
} // namespace

// The fake clock moves 0.25 s a frame against a 1 s time-out: the deadline passes on the 4th frame.
TEST_P(WaitWhileOrTimeoutTest, EndsByConditionTimeOutOrCancellation) {
    const WaitCase& c = GetParam();
    test::HeadlessGame game;
    double now = 0.0;
    int calls = 0;
    CancellationSource source;
    if (c.cancelBefore) {
        source.Cancel();
    }
    // This starting value equals the outcome of a condition that ended normally, so the separate
    // done flag is needed to tell a finished wait from one that never ran.
    WaitOutcome outcome{false, false};
    bool done = false;
    // A static function with parameters keeps its own copies in the coroutine frame. A capturing
    // lambda used as a coroutine would instead depend on the lambda object outliving the wait.
    struct Runner {
        static platform::Routine Run(std::function<bool()> waiter, CancellationToken token, WaitOutcome* out,
                                     std::function<double()> clock, bool* doneFlag) {
            platform::Routine wait = Tasks::WaitWhileOrTimeout(std::move(waiter), 1.0, token, out, clock);
            co_await wait;
            *doneFlag = true;
        }
    };
    platform::RoutineRunner runner("test");
    runner.Start(Runner::Run([&] { return ++calls <= c.waiterTrueFor; }, source.Token(), &outcome,
                             [&now] { return now; }, &done));
    // The limit of 10 frames turns a wait that never ends into a failed assertion instead of a
    // hang.
    for (int frame = 1; frame <= 10 && !done; ++frame) {
        // Clock and cancellation change before the step, so the routine sees both in that same
        // frame.
        now += 0.25;
        if (frame == c.cancelAfterFrames) {
            source.Cancel();
        }
        game.Step();
    }
    ASSERT_TRUE(done) << c.name;
    EXPECT_EQ(outcome, c.expected) << c.name;
    EXPECT_EQ(calls, c.expectedCalls) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitWhileOrTimeoutTest,
    ::testing::Values(WaitCase{"already cancelled: waiter never called", true, 100, -1, {false, true}, 0},
                      WaitCase{"condition false at once", false, 0, -1, {false, false}, 1},
                      WaitCase{"condition ends after two frames", false, 2, -1, {false, false}, 3},
                      WaitCase{"condition holds past the deadline", false, 100, -1, {true, false}, 4},
                      WaitCase{"cancelled while waiting", false, 100, 2, {false, true}, 2}),
    [](const ::testing::TestParamInfo<WaitCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "condition false at
        // once" becomes "condition_false_at_once". Case names must still differ after this.
        std::string name = info.param.name;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(OperationResultTest, PrintsItsMembersAndComparesByValue) {
    EXPECT_EQ(OperationResult::Success().ToString(), "IsSuccess: True, Message: ");
    // The result with a value prints in a longer form than the plain one above, with its type name
    // and the Result member.
    const OperationResultOf<std::string> failed(std::string(), false, "Timeout (5s)");
    EXPECT_EQ(failed.ToString(), "OperationResult { IsSuccess = False, Message = Timeout (5s), Result =  }");
    EXPECT_EQ(failed, OperationResultOf<std::string>(std::string(), false, "Timeout (5s)"));
    // Only the carried value differs here, so equality has to look at it as well as at the flag
    // and message.
    EXPECT_NE(failed, OperationResultOf<std::string>("id", false, "Timeout (5s)"));
}
