#pragma once

#include "types/Nullable.h"

#include <glm/vec3.hpp>

namespace stopgo::types {

// An optional 3-vector.
struct NullableVector3 : Utilities::Nullable<glm::vec3> {
    using Nullable::Nullable;
};

} // namespace stopgo::types
