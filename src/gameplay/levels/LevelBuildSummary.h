#pragma once

#include <cstddef>

namespace stopgo::gameplay {

// What one level build made: the road's control points and the objects instantiated, and the
// records that could not be built (an id outside its list, a missing template, a malformed text).
struct LevelBuildSummary {
    std::size_t roadPoints = 0;
    std::size_t obstacles = 0;
    std::size_t decorations = 0;
    std::size_t pickUps = 0;
    std::size_t actors = 0;
    std::size_t problems = 0;
};

} // namespace stopgo::gameplay
