#pragma once

#include "types/LevelObjectData.h"

#include <optional>
#include <string>

namespace stopgo::types {

// A placed obstacle of a level file: the five placement keys, then its parameter text, whose
// content the obstacle's own class defines; null or empty keeps the template's values.
struct ObstacleGenericData : LevelObjectData {
    std::optional<std::string> obstacleParams; // null in the file: no parameters

    bool operator==(const ObstacleGenericData&) const = default;

    template <class V> void Fields(V& v) {
        LevelObjectData::Fields(v);
        v("obstacleParams", obstacleParams);
    }
};

} // namespace stopgo::types
