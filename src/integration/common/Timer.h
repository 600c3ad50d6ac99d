#pragma once

#include <functional>

namespace stopgo::integration::Tarvelo::Common {

// A deadline: working until its duration has passed on a monotonic clock (seconds). The default
// clock is the engine's real time since start-up, which a changed wall clock cannot move and which
// the headless runner advances frame by frame.
class Timer {
public:
    using Clock = std::function<double()>;

    explicit Timer(double durationSeconds, Clock clock = {});

    // Starts again: the deadline is now + duration.
    void Initialize(double durationSeconds);
    // Now is strictly before the deadline.
    bool IsWorking() const;
    double Duration() const { return _duration; }

private:
    Clock _clock;
    double _duration = 0.0;
    double _threshold = 0.0;
};

} // namespace stopgo::integration::Tarvelo::Common
