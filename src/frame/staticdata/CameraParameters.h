#pragma once

namespace stopgo::frame {

// The speed-driven field of view of the follow camera.
struct CameraParameters {
    float MinFOV = 55.f;
    float MaxFOV = 75.f;
    float ChangeFOVDuration = 1.f; // seconds

    bool operator==(const CameraParameters&) const = default;

    template <class V> void Fields(V& v) {
        v("MinFOV", MinFOV);
        v("MaxFOV", MaxFOV);
        v("ChangeFOVDuration", ChangeFOVDuration);
    }
};

} // namespace stopgo::frame
