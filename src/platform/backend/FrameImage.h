#pragma once

#include <cstdint>
#include <vector>

namespace stopgo::platform {

// The pixels of one drawn frame: RGBA, 8 bits a channel, rows top row first.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    bool IsEmpty() const { return width <= 0 || height <= 0 || rgba.empty(); }
};

} // namespace stopgo::platform
