/*
 * Numbers the three kinds of level and declares their name lookup.
 */
#pragma once

#include <string_view>

namespace stopgo::types {

enum class LevelType : int {
    Normal = 0,
    Bonus = 1,
    Challenge = 2,
};

std::string_view NameOf(LevelType value);

} // namespace stopgo::types
