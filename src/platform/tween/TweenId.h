#pragma once

#include <cstdint>

namespace stopgo::platform {

// A checked slot in the tween pool: index plus generation. Index 0 is null.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const TweenId&) const = default;
};

} // namespace stopgo::platform
