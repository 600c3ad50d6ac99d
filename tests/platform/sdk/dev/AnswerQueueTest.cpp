/*
 * Checks a queue that holds back callbacks for a number of ticks: when they run, in what order,
 * and what happens when one of them posts again or throws. The tests call Tick themselves, so no
 * clock is involved.
 */
#include "platform/sdk/dev/AnswerQueue.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
// The Tick (1 = the first after posting) on which an answer with this latency runs.
int TickOfAnswer(int latency) {
    AnswerQueue queue;
    int ticks = 0;
    // 0 stands for "not answered yet". The counter is raised before each Tick, so a real answer
    // records at least 1.
    int answeredAt = 0;
    queue.Post(latency, [&] { answeredAt = ticks; });
    EXPECT_EQ(answeredAt, 0) << "answered inside Post";
    // The limit makes a lost answer return 0 instead of hanging the test.
    while (answeredAt == 0 && ticks < 100) {
        ++ticks;
        queue.Tick();
    }
    return answeredAt;
}

TEST(AnswerQueueTest, AnswerRunsOnTheTickItsLatencyNamesAndNeverInsidePost) {
    const struct {
        int latency;
        // Latencies below 1, negative ones included, count as 1.
        int tick;
    } cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(TickOfAnswer(c.latency), c.tick) << "latency " << c.latency;
    }
}

TEST(AnswerQueueTest, AnswersDueTogetherRunInPostingOrder) {
    AnswerQueue queue;
    std::string order;
    queue.Post(2, [&] { order += 'a'; });
    queue.Post(1, [&] { order += 'b'; });
    queue.Tick();
    EXPECT_EQ(order, "b");
    queue.Post(1, [&] { order += 'c'; }); // due on the same Tick as a, posted later
    queue.Tick();
    EXPECT_EQ(order, "bac");
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(AnswerQueueTest, AnswerPostedByAnAnswerWaitsForALaterTick) {
    AnswerQueue queue;
    int inner = 0;
    // Even with latency 0 the inner answer must miss the running Tick; otherwise an answer that
    // keeps posting itself could hold that Tick forever.
    queue.Post(1, [&] { queue.Post(0, [&] { ++inner; }); });
    queue.Tick();
    EXPECT_EQ(inner, 0);
    queue.Tick();
    EXPECT_EQ(inner, 1);
}

TEST(AnswerQueueTest, ThrowingAnswerIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    AnswerQueue queue;
    int after = 0;
    queue.Post(1, [] { throw std::runtime_error("boom"); });
    // Posted after the throwing answer, so it runs only if the exception doesn't end the pass.
    queue.Post(1, [&] { ++after; });
    queue.Tick();
    EXPECT_EQ(after, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}
} // namespace
