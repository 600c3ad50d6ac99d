#pragma once

#include "types/Nullable.h"

#include <glm/vec2.hpp>

namespace stopgo::types {

// An optional 2-vector.
struct NullableVector2 : Utilities::Nullable<glm::vec2> {
    using Nullable::Nullable;
};

} // namespace stopgo::types
