/*
 * Fixes a deadline when started, so that each later check is one clock reading and one comparison.
 */
#include "integration/common/Timer.h"

#include "platform/core/Time.h"

namespace stopgo::integration::Tarvelo::Common {

Timer::Timer(double durationSeconds, Clock clock)
    : _clock(clock ? std::move(clock) : Clock([] { return platform::Time::RealTimeSinceStartup(); })) {
    Initialize(durationSeconds);
}

void Timer::Initialize(double durationSeconds) {
    _duration = durationSeconds;
    _threshold = _clock() + durationSeconds;
}

bool Timer::IsWorking() const {
    // Started at 10 with a duration of 5, it works at 14.9 and no longer at 15.
    return _clock() < _threshold;
}

} // namespace stopgo::integration::Tarvelo::Common
