#pragma once

#include <string_view>

namespace stopgo::types {

// The phase of the running level; stored and compared as int.
enum class GameStateType : int {
    Undefined = 0,
    Start = 1,
    Launch = 2,
    PreFail = 3,
    Revive = 4,
    Fail = 5,
    Finish = 6,
    Attraction = 7,
    Complete = 8,
    Map = 9,
};

// The enumerator's name ("PreFail"); "Unknown" for a value outside the enumeration.
std::string_view NameOf(GameStateType value);

} // namespace stopgo::types
