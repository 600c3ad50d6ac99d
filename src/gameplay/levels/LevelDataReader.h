#pragma once

#include "types/LevelData.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::gameplay {

// The level file's text form: the LevelData record with its field names as keys, in field order.
// Kept apart from the folder lookup so the tools and the fuzzer read exactly what the game reads.
class LevelDataReader {
public:
    // The limits of the format: coordinates (positions, rotations, handles) within +-kMaxCoordinate,
    // every scale component within kMinScale..kMaxScale in size, at most kMaxRecordsPerList records
    // in each list, and a road longer than kMinRoadLength.
    static constexpr float kMaxCoordinate = 100000.f;
    static constexpr float kMinScale = 0.001f;
    static constexpr float kMaxScale = 1000.f;
    static constexpr std::size_t kMaxRecordsPerList = 10000;
    static constexpr float kMinRoadLength = 0.01f;

    // The record in text; `source` (the file name) opens every error line. Text that is not one JSON
    // object gives no record and one error line; a field of the wrong type is logged with its path
    // and keeps a fresh record's value. A level no game could build (a road point without its
    // position, a road out of range or all in one place, a list over its limit, an unknown level
    // type) gives no record and one error line; an object out of range is skipped and a reversed
    // dotted range dropped, each with an error line.
    static std::optional<types::LevelData> Read(std::string_view text, std::string_view source);

    // Compact text with every field written, as the authoring side saves a level.
    static std::string Write(const types::LevelData& level);
};

} // namespace stopgo::gameplay
