/*
 * Keeps promised answers sorted by due frame and runs them from Tick. Post turns a latency into a
 * frame number and inserts the answer there; Tick advances the counter, cuts the due front off the
 * list and calls it.
 */
#include "platform/sdk/dev/AnswerQueue.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

namespace stopgo::platform {

void AnswerQueue::Post(int latencyFrames, std::function<void()> answer) {
    // At frame 10 a latency of 3 gives 13, and a latency of 0 or less gives 11.
    const std::int64_t due = _frame + std::max(latencyFrames, 1);
    // upper_bound lands behind entries with the same due frame, which keeps their posting order.
    const auto at =
        std::upper_bound(_entries.begin(), _entries.end(), due,
                         [](std::int64_t frame, const Entry& entry) { return frame < entry.dueFrame; });
    _entries.insert(at, Entry{due, std::move(answer)});
}

void AnswerQueue::Tick() {
    ++_frame;
    const auto firstLater = std::find_if(_entries.begin(), _entries.end(),
                                         [this](const Entry& entry) { return entry.dueFrame > _frame; });
    if (firstLater == _entries.begin()) {
        return;
    }
    // Taken out first: an answer may post again (or clear the queue) while the others run.
    std::vector<Entry> due(std::make_move_iterator(_entries.begin()), std::make_move_iterator(firstLater));
    _entries.erase(_entries.begin(), firstLater);
    for (auto& entry : due) {
        // Calling an empty function would throw, so it is skipped.
        if (!entry.answer) {
            continue;
        }
        try {
            entry.answer();
        } catch (const std::exception& e) {
            Log::Error(std::string("[SDK] an answer's callback threw: ") + e.what());
        } catch (...) {
            Log::Error("[SDK] an answer's callback threw");
        }
    }
}

} // namespace stopgo::platform
