#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace stopgo::platform {

// The durable side of Prefs: one JSON object of strings, prefs.json in the data folder.
//
// A save writes a uniquely named temporary file in the same folder, fsyncs it, hard-links (or
// copies) the current prefs.json to prefs.json.bak, renames the temporary file over prefs.json and
// fsyncs the folder: a crash at any moment leaves a complete old or new prefs.json, and the
// previous good one as the backup. A file that cannot be read is renamed to
// <name>.corrupt-<n> (never overwritten) and the next source is tried.
class PrefsFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    struct Loaded {
        Values values;
        bool fromBackup = false; // prefs.json was missing or unreadable and the backup was used
    };

    static constexpr const char* kFileName = "prefs.json";

    // prefs.json, else the backup, else no values; also removes temporary files a crash left.
    static Loaded Load(const std::filesystem::path& folder);
    static bool Save(const std::filesystem::path& folder, const Values& values);
};

} // namespace stopgo::platform
