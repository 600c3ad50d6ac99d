#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace stopgo::platform {

// The answers a stand-in has promised for later frames. An answer runs on the Tick its latency
// names and never inside the call that posted it; answers due on the same Tick run in the order
// they were posted. Main thread only.
class AnswerQueue {
public:
    // Runs answer on the latencyFrames-th Tick from now; latencies below 1 mean the next Tick.
    void Post(int latencyFrames, std::function<void()> answer);
    // Advances one frame and runs the answers now due. Answers posted while they run wait for a
    // later Tick; an exception thrown by one is logged and the others still run.
    void Tick();
    std::size_t Pending() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        std::int64_t dueFrame = 0;
        std::function<void()> answer;
    };

    std::int64_t _frame = 0;
    std::vector<Entry> _entries; // by due frame, then by posting order
};

} // namespace stopgo::platform
