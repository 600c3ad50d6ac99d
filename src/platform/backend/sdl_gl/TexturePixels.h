#pragma once

#include <cstdint>
#include <vector>

namespace stopgo::platform {

// A decoded RGBA image, 8 bits a channel, top row first.
struct TexturePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace stopgo::platform
