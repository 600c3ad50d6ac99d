#include "app/FramePacer.h"

#include "platform/core/Time.h"

#include <thread>

namespace stopgo::app {

FramePacer::FramePacer() {
    Restart();
}

FramePacer::Clock::duration FramePacer::Period() {
    const int fps =
        platform::Time::TargetFrameRate() > 0 ? platform::Time::TargetFrameRate() : kDefaultFrameRate;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}

float FramePacer::BeginFrame() {
    const auto now = Clock::now();
    const auto elapsed = _started ? now - _frameStart : Period();
    _frameStart = now;
    _started = true;
    return std::chrono::duration<float>(elapsed).count();
}

void FramePacer::EndFrame() {
    // A frame that is already nearly over is not slept, so vsync's own wait is not doubled.
    const auto deadline = _frameStart + Period();
    if (Clock::now() + std::chrono::milliseconds(1) < deadline) {
        std::this_thread::sleep_until(deadline);
    }
}

void FramePacer::Restart() {
    _started = false;
}

} // namespace stopgo::app
