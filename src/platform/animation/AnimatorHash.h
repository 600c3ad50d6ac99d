#pragma once

#include <cstdint>
#include <string_view>

namespace stopgo::platform {

// The id of a state, parameter or tag name: the CRC-32 of its bytes, as the engine's string hashes.
// constexpr, so class-level ids ("Launch", "Idle") can be constants.
constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : name) {
        crc ^= static_cast<std::uint8_t>(ch);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return static_cast<int>(~crc);
}

} // namespace stopgo::platform
