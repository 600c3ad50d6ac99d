#pragma once

#include "types/Nullable.h"

#include <glm/vec4.hpp>

namespace stopgo::types {

// An optional 4-vector.
struct NullableVector4 : Utilities::Nullable<glm::vec4> {
    using Nullable::Nullable;
};

} // namespace stopgo::types
