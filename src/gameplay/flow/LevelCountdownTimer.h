#pragma once

#include "platform/rx/Subscription.h"
#include "toolkit/signals/Signal.h"

namespace stopgo::gameplay {

// The optional time limit of a normal level, counted down in seconds of scaled time on the
// every-frame stream.
class LevelCountdownTimer {
public:
    // Raised once when the time has run out (TimeLeft then at most 0, possibly a little below).
    toolkit::SignalsFramework::Signal<> OnTimerExpired;

    float TimeLeft() const { return _timeLeft; }
    bool IsCounting() const { return _cancelUpdate.IsActive(); }

    // Counts down from duration; a running countdown is stopped first, without expiring.
    void Start(float duration);
    // Counting ends; TimeLeft keeps its value.
    void Stop();

private:
    void Tick();

    float _timeLeft = 0.f;
    platform::Subscription _cancelUpdate;
};

} // namespace stopgo::gameplay
