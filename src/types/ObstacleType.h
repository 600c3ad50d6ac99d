#pragma once

#include <string_view>

namespace stopgo::types {

// The kind of an obstacle template; only the authoring export matches on it.
enum class ObstacleType : int {
    Type1 = 0,
    Type2 = 1,
    Type3 = 2,
    Type4 = 3,
    Type5 = 4,
    Type6 = 5,
    Type7 = 6,
    Type8 = 7,
    Type9 = 8,
    Type10 = 9,
    Type11 = 10,
};

std::string_view NameOf(ObstacleType value);

} // namespace stopgo::types
