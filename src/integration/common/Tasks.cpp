/*
 * Polls a condition once per frame until it clears, the deadline passes or the token is cancelled.
 */
#include "integration/common/Tasks.h"

namespace stopgo::integration::Tarvelo::Common {

platform::Routine Tasks::WaitWhileOrTimeout(std::function<bool()> waiter, double timeoutSeconds,
                                            CancellationToken token, WaitOutcome* outcome,
                                            Timer::Clock clock) {
    if (token.IsCancellationRequested()) {
        *outcome = {false, true};
        co_return;
    }
    const Timer timer(timeoutSeconds, std::move(clock));
    while (true) {
        // The deadline is tested before the token, so when both have happened the outcome is
        // {true, true}. With a timeout of 0 the waiter is never called.
        if (!timer.IsWorking()) {
            *outcome = {true, token.IsCancellationRequested()};
            co_return;
        }
        if (token.IsCancellationRequested()) {
            *outcome = {false, true};
            co_return;
        }
        if (!waiter()) {
            *outcome = {false, token.IsCancellationRequested()};
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

} // namespace stopgo::integration::Tarvelo::Common
