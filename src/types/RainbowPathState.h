#pragma once

#include <string_view>

namespace stopgo::types {

// The state of the rainbow path run, kept in the saved record as int.
enum class RainbowPathState : int {
    NotStarted = 0,
    InProgress = 1,
    Failed = 2,
    Completed = 3,
};

std::string_view NameOf(RainbowPathState value);

} // namespace stopgo::types
