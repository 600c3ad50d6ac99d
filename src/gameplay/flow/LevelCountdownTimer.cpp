/*
 * Subtracts each frame's scaled time from the remaining seconds and signals once at zero.
 */
#include "gameplay/flow/LevelCountdownTimer.h"

#include "platform/core/Time.h"
#include "platform/rx/FrameStreams.h"

namespace stopgo::gameplay {

void LevelCountdownTimer::Start(float duration) {
    Stop();
    _timeLeft = duration;
    _cancelUpdate = platform::FrameStreams::EveryUpdate([this] { Tick(); });
}

void LevelCountdownTimer::Stop() {
    _cancelUpdate.Dispose();
}

void LevelCountdownTimer::Tick() {
    _timeLeft -= platform::Time::DeltaTime();
    if (_timeLeft <= 0.f) {
        // Disposed before the event, so a listener that calls Start keeps its new countdown.
        _cancelUpdate.Dispose();
        OnTimerExpired.Fire();
    }
}

} // namespace stopgo::gameplay
