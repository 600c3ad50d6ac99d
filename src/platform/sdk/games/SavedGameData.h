#pragma once

#include <cstdint>
#include <vector>

namespace stopgo::platform {

// The bytes of a saved game, as the platform stores them.
using SavedGameData = std::vector<std::uint8_t>;

} // namespace stopgo::platform
