#pragma once

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <string>
#include <vector>

namespace stopgo::platform::tweentest {

// One frame of the tween phase.
inline void Step(float dt) {
    Time::BeginFrame(dt);
    TweenManager::Tick();
}

// Frames of dt for `seconds` (steps that are powers of two keep the times exact).
inline void Advance(float seconds, float dt = 0.125f) {
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) {
        Step(dt);
    }
}


} // namespace stopgo::platform::tweentest
