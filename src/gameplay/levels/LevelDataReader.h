#pragma once

#include "types/LevelData.h"

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::gameplay {

// The level file's text form: the LevelData record with its field names as keys, in field order.
// Kept apart from the folder lookup so the tools and the fuzzer read exactly what the game reads.
class LevelDataReader {
public:
    // The record in text; `source` (the file name) opens every error line. Text that is not one JSON
    // object gives no record and one error line; a field of the wrong type is logged with its path
    // and keeps a fresh record's value.
    static std::optional<types::LevelData> Read(std::string_view text, std::string_view source);

    // Compact text with every field written, as the authoring side saves a level.
    static std::string Write(const types::LevelData& level);
};

} // namespace stopgo::gameplay
