#pragma once

namespace stopgo::frame {

// God mode: a timed fast run that destroys obstacles.
struct GodModeParameters {
    bool Enabled = false;
    float MoveSpeed = 150.f;
    float Duration = 3.f; // seconds
    float DistanceToBegin = 200.f;
    float CoefToShowIndicator = 0.2f;
    float FOV = 65.f;

    bool operator==(const GodModeParameters&) const = default;

    template <class V> void Fields(V& v) {
        v("Enabled", Enabled);
        v("MoveSpeed", MoveSpeed);
        v("Duration", Duration);
        v("DistanceToBegin", DistanceToBegin);
        v("CoefToShowIndicator", CoefToShowIndicator);
        v("FOV", FOV);
    }
};

} // namespace stopgo::frame
