/*
 * Keeps one saved time scale between the two calls: at 0.5, Pause, Pause, Resume set 0, 0 and then
 * 0.5 again.
 */
#include "frame/connectivity/TimeService.h"

#include "platform/core/Time.h"

namespace stopgo::frame {

void TimeService::Pause() {
    if (!_isPaused) {
        // A second Pause would read 0 here, and Resume would then leave time stopped.
        _scaleBeforePause = platform::Time::TimeScale();
        _isPaused = true;
    }
    platform::Time::SetTimeScale(0.f);
}

void TimeService::Resume() {
    if (!_isPaused) {
        return;
    }
    _isPaused = false;
    platform::Time::SetTimeScale(_scaleBeforePause);
}

} // namespace stopgo::frame
