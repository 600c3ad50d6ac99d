#pragma once

#include "types/Nullable.h"

#include <glm/gtc/quaternion.hpp>

namespace stopgo::types {

// An optional rotation.
struct NullableQuaternion : Utilities::Nullable<glm::quat> {
    using Nullable::Nullable;
};

} // namespace stopgo::types
