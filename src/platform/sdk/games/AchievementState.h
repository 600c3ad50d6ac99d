#pragma once

namespace stopgo::platform {

// One achievement as the platform records it for the signed-in player (achievements.json).
struct AchievementState {
    bool unlocked = false;
    bool revealed = false;
    int steps = 0; // incremental achievements: never goes down

    bool operator==(const AchievementState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("unlocked", unlocked);
        v("revealed", revealed);
        v("steps", steps);
    }
};

} // namespace stopgo::platform
