#pragma once

#include <chrono>

namespace stopgo::app {

// The window's frame clock: measures each frame's wall time and keeps the loop at the target frame
// rate (Time::TargetFrameRate when set, else 60), so a display without vsync is not run flat out.
class FramePacer {
public:
    static constexpr int kDefaultFrameRate = 60;

    FramePacer();
    // Seconds since the previous frame began (one period for the first frame after a restart).
    float BeginFrame();
    // Sleeps out what is left of this frame's period.
    void EndFrame();
    // After a pause: the time spent paused is not counted as a frame.
    void Restart();

private:
    using Clock = std::chrono::steady_clock;
    static Clock::duration Period();

    Clock::time_point _frameStart;
    bool _started = false;
};

} // namespace stopgo::app
