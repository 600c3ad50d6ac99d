#pragma once

#include "types/Nullable.h"

namespace stopgo::types {

// An optional switch; its text form is "true" or "false".
struct NullableBoolean : Utilities::Nullable<bool> {
    using Nullable::Nullable;
};

} // namespace stopgo::types
