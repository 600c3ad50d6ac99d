#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace stopgo::frame::Data {

// Coin and progress sums that stop at the int range instead of wrapping: a huge reward or a hostile
// saved value must never turn a balance negative.
class SaturatingInt {
public:
    static constexpr int Clamp(std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
    static constexpr int Add(int a, int b) { return Clamp(std::int64_t{a} + b); }
    static constexpr int Subtract(int a, int b) { return Clamp(std::int64_t{a} - b); }
};

} // namespace stopgo::frame::Data
