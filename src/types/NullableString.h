#pragma once

#include "types/Nullable.h"

#include <optional>
#include <string>

namespace stopgo::types {

// The optional text of a record (empty text is a value; no value is null).
struct NullableString : Utilities::Nullable<std::string> {
    using Nullable::Nullable;
    NullableString(std::nullopt_t) {} // null: no value, as opposed to an empty text
};

} // namespace stopgo::types
