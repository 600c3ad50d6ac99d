#pragma once

namespace stopgo::platform {

// A crossfade in progress: how far it is (0..1, the destination's weight) and how long it lasts.
struct AnimatorTransitionInfo {
    float normalizedTime = 0.f;
    float duration = 0.f;
    int destinationHash = 0;
};

} // namespace stopgo::platform
