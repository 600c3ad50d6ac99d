#pragma once

#include "types/LevelObjectData.h"

#include <optional>
#include <string>

namespace stopgo::types {

// A placed actor of a level file: the five placement keys, then its parameter text, whose
// content the actor's own class defines; null or empty keeps the template's values.
struct InteractableObjectData : LevelObjectData {
    std::optional<std::string> objectParams; // null in the file: no parameters

    bool operator==(const InteractableObjectData&) const = default;

    template <class V> void Fields(V& v) {
        LevelObjectData::Fields(v);
        v("objectParams", objectParams);
    }
};

} // namespace stopgo::types
