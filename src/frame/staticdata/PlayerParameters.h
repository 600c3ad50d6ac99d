#pragma once

namespace stopgo::frame {

// The player's run: speeds (world units per second) and the camera's field of view while running.
struct PlayerParameters {
    float MoveSpeed = 100.f;
    float StopSpeed = 0.f;
    float ChangeSpeedDuration = 0.25f; // seconds
    float FOV = 50.f;

    bool operator==(const PlayerParameters&) const = default;

    template <class V> void Fields(V& v) {
        v("MoveSpeed", MoveSpeed);
        v("StopSpeed", StopSpeed);
        v("ChangeSpeedDuration", ChangeSpeedDuration);
        v("FOV", FOV);
    }
};

} // namespace stopgo::frame
