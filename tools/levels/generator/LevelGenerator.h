#pragma once

#include "types/LevelData.h"
#include "types/LevelType.h"

namespace stopgo::tools::levels {

// Authors one level of the shipped set from its number: a road that grows longer and harder with
// every block of five levels, obstacles of the five kinds with their parameter texts (more of them,
// on shorter cycles, and from the fourth block on some in close pairs to be run through in one go),
// coin rows and moving coins, decorations along both sides, and walkers, cars, trains and spectators.
// Deterministic: the same number always gives the same level.
class LevelGenerator {
public:
    // 1-based; number 1 of each type is the first file of its folder.
    static types::LevelData Generate(types::LevelType type, int number);
    // "lvl_007" or "bonus_lvl_007".
    static std::string LevelName(types::LevelType type, int number);
};

} // namespace stopgo::tools::levels
