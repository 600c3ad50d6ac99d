#pragma once

#include "integration/common/CancellationToken.h"
#include "integration/common/Timer.h"
#include "platform/routine/Routine.h"

#include <functional>

namespace stopgo::integration::Tarvelo::Common {

// How a WaitWhileOrTimeout ended.
struct WaitOutcome {
    bool TimedOut = false;
    bool Cancelled = false;
    bool operator==(const WaitOutcome&) const = default;
};

class Tasks {
public:
    // Waits, one frame at a time, while waiter() holds, at most timeoutSeconds on clock (see Timer),
    // and writes how it ended to *outcome (which must outlive the routine; await it). Tests the
    // token and the deadline before each call of waiter; an already cancelled token ends at once
    // with {false, true} without calling it. An exception from waiter ends the routine with it.
    static platform::Routine WaitWhileOrTimeout(std::function<bool()> waiter, double timeoutSeconds,
                                                CancellationToken token, WaitOutcome* outcome,
                                                Timer::Clock clock = {});
};

} // namespace stopgo::integration::Tarvelo::Common
