#pragma once

#include "types/Nullable.h"

namespace stopgo::types {

// An optional whole number.
struct NullableInteger : Utilities::Nullable<int> {
    using Nullable::Nullable;
};

} // namespace stopgo::types
