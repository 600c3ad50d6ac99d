#pragma once

namespace stopgo::platform {

enum class FollowZoomMode {
    KeepWidth, // the field of view that keeps `width` world units of the target in view
    Value,     // minFov + value * (maxFov - minFov), value in 0..1 (a speed mapped by the game)
};

// A virtual camera's optional field-of-view driver; the result is clamped to minFov..maxFov and
// damped over `damping` seconds.
struct FollowZoom {
    bool enabled = false;
    FollowZoomMode mode = FollowZoomMode::KeepWidth;
    float width = 2.f;
    float value = 0.f;
    float minFov = 3.f;
    float maxFov = 60.f;
    float damping = 1.f;
};

} // namespace stopgo::platform
