#pragma once

#include <cstddef>

namespace stopgo::platform {

// Owns and advances every tween (engine side; game code goes through Tweens and the handles).
// Main thread only.
class TweenManager {
public:
    // Advances each playing top-level tween once by the frame's step, scaled or unscaled per tween
    // (Time::DeltaTime or UnscaledDeltaTime). Called once a frame from the engine's Tweens phase.
    // Tweens created during the Tick start counting at the next one. Does not allocate in steady state.
    static void Tick();
    // Top-level tweens and sequences not yet ended.
    static std::size_t ActiveCount();
};

} // namespace stopgo::platform
