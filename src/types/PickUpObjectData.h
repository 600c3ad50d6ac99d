#pragma once

#include "types/LevelObjectData.h"

#include <optional>
#include <string>

namespace stopgo::types {

// A placed pick-up of a level file: the five placement keys, then its parameter text, whose
// content the pick-up's own class defines; null or empty keeps the template's values.
struct PickUpObjectData : LevelObjectData {
    std::optional<std::string> objectParams; // null in the file: no parameters

    bool operator==(const PickUpObjectData&) const = default;

    template <class V> void Fields(V& v) {
        LevelObjectData::Fields(v);
        v("objectParams", objectParams);
    }
};

} // namespace stopgo::types
