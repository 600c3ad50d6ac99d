/*
 * Keeps the frame clock in one static state that BeginFrame advances and the getters read. The
 * step and the totals change only in BeginFrame, so they hold still for the whole frame; a static
 * reset returns everything to the initial values.
 */
#include "platform/core/Time.h"

#include "platform/core/StaticReset.h"

#include <algorithm>

namespace stopgo::platform {

namespace {
struct TimeState {
    float delta = 0.f;
    float unscaledDelta = 0.f;
    float fixedDelta = 0.02f;
    float timeScale = 1.f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realTime = 0.0;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixed = false;
};

TimeState& State() {
    static TimeState state;
    static StaticResetHook hook{[] { State() = TimeState{}; }};
    return state;
}
} // namespace

// The fixed step is returned as it is, without the time scale.
float Time::DeltaTime() { return State().inFixed ? State().fixedDelta : State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
float Time::FixedDeltaTime() { return State().fixedDelta; }
float Time::TimeScale() { return State().timeScale; }
// Takes effect at the next BeginFrame, since the current delta is already computed.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.f, scale); }
double Time::TimeSinceStart() { return State().time; }
double Time::UnscaledTimeSinceStart() { return State().unscaledTime; }
double Time::RealTimeSinceStartup() { return State().realTime; }
std::int64_t Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
bool Time::InFixedStep() { return State().inFixed; }
void Time::SetInFixedStep(bool inFixed) { State().inFixed = inFixed; }
void Time::SetFixedDeltaTime(float step) { State().fixedDelta = step; }

// With a step of 0.02 and a scale of 0.5, delta is 0.01: time grows by 0.01 and unscaledTime by
// 0.02. A realDelta of 0 adds no real time; only a negative one falls back to the step.
void Time::BeginFrame(float unscaledDelta, float realDelta) {
    auto& s = State();
    s.unscaledDelta = std::max(0.f, unscaledDelta);
    s.delta = s.unscaledDelta * s.timeScale;
    s.time += s.delta;
    s.unscaledTime += s.unscaledDelta;
    s.realTime += realDelta < 0.f ? s.unscaledDelta : realDelta;
    ++s.frameCount;
}

} // namespace stopgo::platform
