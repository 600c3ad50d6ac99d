#pragma once

namespace stopgo::gameplay {

// How a level's marker on the world map looks.
enum class LevelState { Unknown = -1, Finished = 0, Current = 1, NextLevel = 2, Locked = 3 };

} // namespace stopgo::gameplay
