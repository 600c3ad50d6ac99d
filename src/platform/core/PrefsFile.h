#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// The durable side of Prefs: one JSON object of strings, prefs.json in the data folder.
//
// A save writes a uniquely named temporary file in the same folder, fsyncs it, hard-links (or
// copies) the current prefs.json to prefs.json.bak, renames the temporary file over prefs.json and
// fsyncs the folder: a crash at any moment leaves a complete old or new prefs.json, and the
// previous good one as the backup. A file that cannot be read is renamed to
// <name>.corrupt-<n> (never overwritten) and the next source is tried; when it cannot be set aside
// it stays where it is and saves refuse to write over it.
class PrefsFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    struct Loaded {
        Values values;
        bool fromBackup = false; // prefs.json was missing or unreadable and the backup was used
        // prefs.json was unreadable and could not be set aside: it must not be written over.
        bool mainStuck = false;
        // Values of the file used that were not strings, as their JSON text (dropped from values).
        Values dropped;
    };

    static constexpr const char* kFileName = "prefs.json";
    // A preferences file is small; anything bigger is damage or not ours.
    static constexpr std::size_t kMaxBytes = 4u << 20;

    // prefs.json, else the backup, else no values; also removes temporary files a crash left.
    static Loaded Load(const std::filesystem::path& folder);
    // The backup's values, read only (nothing is set aside); nullopt when it is missing or unreadable.
    static std::optional<Values> LoadBackup(const std::filesystem::path& folder);
    // keepBackup: the backup is left as it is instead of becoming the replaced prefs.json. On failure
    // problem (when given) receives the reason.
    static bool Save(const std::filesystem::path& folder, const Values& values, bool keepBackup = false,
                     std::string* problem = nullptr);
    // Writes bytes to a new file <folder>/<name>.corrupt-<n> that nothing overwrites; its path, or
    // nullopt with an error line.
    static std::optional<std::filesystem::path> SetAsideText(const std::filesystem::path& folder,
                                                             std::string_view name, std::string_view bytes);
    // Renames path to <path>.corrupt-<n> (never over an existing file); false with an error line.
    static bool SetAside(const std::filesystem::path& path);
};

} // namespace stopgo::platform
