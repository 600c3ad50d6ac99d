#pragma once

#include "platform/routine/RoutineRunner.h"

#include <cstdint>
#include <functional>

namespace stopgo::frame {

// Watches one cloud request at a time: whichever comes first, the platform's answer (End) or a
// time-out after a span of real time, is taken and the other is ignored, so a request the platform
// never answers cannot stall what waits for it.
class CloudAnswerWatch {
public:
    explicit CloudAnswerWatch(float timeoutSeconds);

    // Watches a new request, forgetting any earlier one (whose End then returns false); onTimeout
    // runs when End has not come within the time-out. Returns the request's ticket.
    std::uint64_t Begin(std::function<void()> onTimeout);
    // True exactly once, for the watched request's ticket before its time-out; stops the time-out.
    // False for a request that timed out or was forgotten: its answer comes too late to count.
    bool End(std::uint64_t ticket);
    bool IsWatching() const { return _watching; }

private:
    platform::Routine ExpireAfter(std::uint64_t ticket, float seconds);

    float _timeoutSeconds;
    std::uint64_t _ticket = 0;
    bool _watching = false;
    std::function<void()> _onTimeout;
    platform::RoutineHandle _timer;
    platform::RoutineRunner _routines{"CloudAnswerWatch"}; // last: stops the timer first
};

} // namespace stopgo::frame
