#pragma once

#include "types/LevelData.h"

#include <string>
#include <vector>

namespace stopgo::tools::levels {

// Reads every obstacle and pick-up parameter text of a level with the game's own readers, each on a
// fresh copy of its record's template: a text that does not read, one with more values than its
// obstacle kind reads (they would be ignored), and a text on a template that takes none are findings
// naming the file, the record and its template. Needs the template lists resolved and the templates
// registered; records whose id is outside their list are left to the level build's own check.
class ParameterTextCheck {
public:
    static std::vector<std::string> Check(const types::LevelData& level, const std::string& source);
};

} // namespace stopgo::tools::levels
