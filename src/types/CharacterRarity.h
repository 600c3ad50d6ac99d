#pragma once

#include <string_view>

namespace stopgo::types {

enum class CharacterRarity : int {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

// "Rare"; the shop upper-cases it and analytics lower-cases it.
std::string_view NameOf(CharacterRarity value);

} // namespace stopgo::types
