/*
 * Provides two delay coroutines, one silent and one that reports progress at each step. Parameters
 * are taken by value so the coroutine frame owns the callbacks across suspensions; whatever those
 * callbacks capture must live as long.
 */
#include "toolkit/routines/CoroutineUtils.h"

#include "platform/core/Log.h"

#include <utility>

namespace stopgo::toolkit {

platform::Routine CoroutineUtils::StartWaiting(float time, std::function<void()> done) {
    co_await platform::Seconds{time};
    if (done) {
        done();
    }
}

platform::Routine CoroutineUtils::StartWaiting(float time, std::function<void()> done, float increment,
                                               std::function<void(float)> incrementCallback, bool countUp) {
    // The negated test also catches NaN.
    if (!(increment > 0.f)) {
        // A step that never lowers the remaining time would wait for ever.
        platform::Log::Error(
            "[CoroutineUtils] StartWaiting: the increment must be positive; waiting in one step");
        increment = time > 0.f ? time : 0.f;
    }
    float remaining = time;
    while (remaining > 0.f) {
        co_await platform::Seconds{increment};
        // The last step is not shortened: time 2.5 with increment 1 leaves 1.5, 0.5, then -0.5,
        // and counting up reports 1, 2, 3.
        remaining -= increment;
        if (incrementCallback) {
            incrementCallback(countUp ? time - remaining : remaining);
        }
    }
    if (done) {
        done();
    }
}

} // namespace stopgo::toolkit
