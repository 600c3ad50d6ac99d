#pragma once

#include <string_view>

namespace stopgo::types {

// The kind of a skin's model.
enum class CharacterType : int {
    Cube = 0,
};

std::string_view NameOf(CharacterType value);

} // namespace stopgo::types
