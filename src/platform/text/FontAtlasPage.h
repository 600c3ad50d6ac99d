#pragma once

#include <cstdint>
#include <vector>

namespace stopgo::platform {

// One single-channel bitmap of a font atlas (coverage 0-255), rows top to bottom.
struct FontAtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace stopgo::platform
