#pragma once

#include <cstdint>

namespace stopgo::platform {

// Frame timing, as the engine's Time: the one owner of the time scale. All values are in seconds.
// Headless, real time advances by the unscaled step, so real-time waits are simulated too.
class Time {
public:
    static float DeltaTime();         // scaled step of the current frame
    static float UnscaledDeltaTime(); // step of the current frame before the time scale
    static float FixedDeltaTime();    // fixed physics step (0.02 s)
    static float TimeScale();
    static void SetTimeScale(float scale); // negative values are clamped to 0
    static double TimeSinceStart();          // scaled time since start-up
    static double UnscaledTimeSinceStart();
    static double RealTimeSinceStartup();
    static std::int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool InFixedStep(); // true while the fixed phase runs: DeltaTime then reads the fixed step

    // Engine side: begins a frame with its unscaled step and the wall-clock time that passed
    // (realDelta < 0: the same as the step, as headless runs simulate real time).
    static void BeginFrame(float unscaledDelta, float realDelta = -1.f);
    static void SetInFixedStep(bool inFixed);
    static void SetFixedDeltaTime(float step);
};

} // namespace stopgo::platform
