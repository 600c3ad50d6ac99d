#pragma once

#include "frame/staticdata/LevelsMainConfig.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stopgo::tools::levels {

// Checks the shipped level set with the game's own readers and builder: every level file reads and
// builds without an error line, every obstacle and pick-up parameter text reads with its template's
// reader (ParameterTextCheck), every template list entry is a registered template and every
// template id of a file lies in its list, each road has at least 8 points, difficulty grows (the
// road length and the obstacle count of a block of five normal levels never fall below the block
// before), every obstacle kind appears in at least 5 levels, no two roads are the same, and each
// level table names existing files and templates.
class LevelSetValidator {
public:
    static constexpr std::size_t kMinimumRoadPoints = 8;
    static constexpr int kMinimumLevelsPerKind = 5;

    // Reads the assets under assetsRoot; tables are checked against its level folders.
    explicit LevelSetValidator(std::filesystem::path assetsRoot) : _assetsRoot(std::move(assetsRoot)) {}

    void AddTable(std::string name, frame::LevelsMainConfig table) {
        _tables.push_back({std::move(name), std::move(table)});
    }

    // Runs every check; true when all passed. Findings and a summary go to Lines().
    bool Run();
    const std::vector<std::string>& Failures() const { return _failures; }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    struct NamedTable {
        std::string name;
        frame::LevelsMainConfig table;
    };

    void Fail(std::string line) { _failures.push_back(std::move(line)); }

    std::filesystem::path _assetsRoot;
    std::vector<NamedTable> _tables;
    std::vector<std::string> _failures;
    std::vector<std::string> _lines;
};

} // namespace stopgo::tools::levels
