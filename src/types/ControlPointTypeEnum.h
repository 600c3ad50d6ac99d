#pragma once

#include <string_view>

namespace stopgo::types {

// The role of a road control point, stored on each point; the level file keeps it as a plain int.
enum class ControlPointTypeEnum : int {
    Default = 0,
    Start = 1,
    Finish = 2,
    Attraction = 3,
    WorldMapLevel = 4,
};

std::string_view NameOf(ControlPointTypeEnum value);

} // namespace stopgo::types
