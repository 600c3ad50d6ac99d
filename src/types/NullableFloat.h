#pragma once

#include "types/Nullable.h"

namespace stopgo::types {

// The optional float of the level file (dotted line range, automatic handle distance).
struct NullableFloat : Utilities::Nullable<float> {
    using Nullable::Nullable;
};

} // namespace stopgo::types
