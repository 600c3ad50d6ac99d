#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::gameplay {

// One resource folder of level files, kept in the ordinal order of their names, so a level's 1-based
// id is its file's position whatever order the resource system lists them in.
class LevelsStorage {
public:
    // A level file: its name without extension ("lvl_007") and its text.
    struct TextAsset {
        std::string name;
        std::string text;
    };

    explicit LevelsStorage(std::string folderPath) : _folderPath(std::move(folderPath)) {}

    const std::string& FolderPath() const { return _folderPath; }
    std::size_t Count() const { return _files.size(); }
    // 0-based; index must be below Count().
    const TextAsset& operator[](std::size_t index) const { return _files[index]; }

    // Replaces the list with every .json asset of the folder, then sorts it by name. A file that
    // cannot be read keeps its place with an empty text, so the ids of the others do not shift.
    void Load();
    // The same from assets handed in (tests, tools), in the order given before sorting.
    void Load(std::vector<TextAsset> files);

    // Ordinal (by character code, case-sensitive) comparison of the names: "Lvl_002" < "lvl_001".
    static bool FileNamesComparer(const TextAsset& a, const TextAsset& b);

private:
    std::string _folderPath;
    std::vector<TextAsset> _files;
};

} // namespace stopgo::gameplay
