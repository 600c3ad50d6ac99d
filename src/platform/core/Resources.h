#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

// Packaged text assets by path relative to the assets root. The root is, in order: SetRoot's
// folder, the STOPGO_ASSETS_DIR environment variable, the build's assets folder, "./assets".
// A path that is absolute or climbs out of the root ("..") is refused with an error line.
class Resources {
public:
    // An empty path returns to the default root.
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();

    // The file's bytes; nullopt and an error line naming the path when it is missing or unreadable.
    static std::optional<std::string> LoadText(std::string_view relPath);
    // Whether a file or folder exists there (no error line when it does not).
    static bool Exists(std::string_view relPath);
    // Paths relative to the root ("Levels/Normal/Level_1.json", usable with LoadText) of the regular
    // files directly in relFolder whose names end with ext (every file when ext is empty), in
    // byte-wise name order, so "Level_10" comes before "Level_2". A missing folder gives an empty
    // list and an error line.
    static std::vector<std::string> ListFolder(std::string_view relFolder, std::string_view ext = ".json");
};

} // namespace stopgo::platform
