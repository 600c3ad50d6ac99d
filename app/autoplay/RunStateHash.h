#pragma once

#include <cstdint>
#include <string>

namespace stopgo::app {

// A hash of what decides the game as it stands: the character's progress along the road, the game
// state, the run's and the wallet's coins, the level, and every level obstacle's and coin's pose
// (their moving parts included) and active flag. Looks (particles, camera, trails) stay out of it, so
// two runs with the same seed and touches hash the same whatever effects they show.
class RunStateHash {
public:
    // level and coins are the runner's (the level the player is on, the wallet).
    static std::uint64_t Compute(int level, int coins);
    // 16 lower-case hexadecimal digits.
    static std::string Text(std::uint64_t hash);
};

} // namespace stopgo::app
