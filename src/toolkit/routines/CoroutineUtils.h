#pragma once

#include "platform/routine/Routine.h"

#include <functional>

namespace stopgo::toolkit {

// Waiting routines to start on a component or a service runner:
// `StartRoutine(CoroutineUtils::StartWaiting(2.f, [this] { Close(); }));`. Times are scaled seconds.
class CoroutineUtils {
public:
    // Waits time seconds, then calls done.
    static platform::Routine StartWaiting(float time, std::function<void()> done);
    // Every increment seconds reports the elapsed time (countUp) or the remaining time to
    // incrementCallback, and calls done once the remaining time is 0 or less. A non-positive
    // increment is logged and reports once, at the end.
    static platform::Routine StartWaiting(float time, std::function<void()> done, float increment,
                                          std::function<void(float)> incrementCallback, bool countUp);
};

} // namespace stopgo::toolkit
