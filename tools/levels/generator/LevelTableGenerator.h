#pragma once

#include "frame/staticdata/LevelsMainConfig.h"

namespace stopgo::tools::levels {

// Authors the level table entries of the shipped levels: difficulty, the ground and contour colours
// of a theme that changes with every block of five levels, and the finish set-up (fireworks, an
// attraction on every third level, suitcase, finish line, finish camera pose).
class LevelTableGenerator {
public:
    // Normal entries 1..normalCount and bonus entries 1..bonusCount; no challenge entries (those
    // come with the challenge levels).
    static frame::LevelsMainConfig Generate(int normalCount, int bonusCount);

    // hard on every fifth level, veryHard on every tenth from the twentieth.
    static types::Difficulty DifficultyOf(int number);
};

} // namespace stopgo::tools::levels
