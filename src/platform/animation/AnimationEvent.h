#pragma once

#include <string>

namespace stopgo::platform {

// A named event at a normalized time (0..1) of a state: delivered to the animator's OnAnimationEvent
// each time playback passes that time.
struct AnimationEvent {
    float normalizedTime = 0.f;
    std::string name;
};

} // namespace stopgo::platform
