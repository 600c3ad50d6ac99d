#pragma once

#include <string_view>

namespace stopgo::types {

// A level's difficulty in the level table; the lower-case names are the authored ones.
enum class Difficulty : int {
    normal = 0,
    hard = 1,
    veryHard = 2,
};

std::string_view NameOf(Difficulty value);

} // namespace stopgo::types
