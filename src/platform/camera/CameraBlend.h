#pragma once

#include <string>

namespace stopgo::platform {

enum class CameraBlendStyle {
    Cut,       // jump at once
    EaseInOut, // smooth start and stop
    Linear,
};

// How the brain moves from one virtual camera to the next.
struct CameraBlend {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.f; // seconds; 0 is a cut

    bool IsCut() const { return style == CameraBlendStyle::Cut || !(time > 0.f); }
    // The weight of the incoming camera after `elapsed` seconds (1 when done).
    float Weight(float elapsed) const;
};

// A blend used between two cameras named by their objects; an empty name matches any camera.
struct CameraCustomBlend {
    std::string from;
    std::string to;
    CameraBlend blend;
};

} // namespace stopgo::platform
