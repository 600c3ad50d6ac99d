#include "platform/core/PrefsFile.h"

#include "platform/core/DurableFile.h"
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace stopgo::platform {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kTempMarker = DurableFile::kTempMarker;

enum class ReadOutcome { Missing, Unreadable, Good };

std::string Errno() {
    return std::strerror(errno);
}

fs::path MainPath(const fs::path& folder) {
    return folder / PrefsFile::kFileName;
}
fs::path BackupPath(const fs::path& folder) {
    return folder / (std::string(PrefsFile::kFileName) + ".bak");
}

ReadOutcome ReadValues(const fs::path& path, PrefsFile::Values& out) {
    const auto text = DurableFile::Read(path);
    if (!text) {
        if (errno == ENOENT) {
            return ReadOutcome::Missing;
        }
        Log::Error("[Prefs] cannot read " + path.string() + ": " + Errno());
        return ReadOutcome::Unreadable;
    }
    const auto json = JsonText::Parse(*text);
    if (!json || !json->is_object()) {
        Log::Error("[Prefs] " + path.string() + " is not a JSON object of preferences");
        return ReadOutcome::Unreadable;
    }
    PrefsFile::Values values;
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it.value().is_string()) {
            values.insert_or_assign(it.key(), it.value().get<std::string>());
        } else {
            Log::Error("[Prefs] " + path.string() + ": value of \"" + it.key() +
                       "\" is not a string; dropped");
        }
    }
    out = std::move(values);
    return ReadOutcome::Good;
}

// Renames an unreadable file to <name>.corrupt-<n> with the first unused n, so earlier ones survive.
void SetAside(const fs::path& path) {
    for (int n = 1; n < 10000; ++n) {
        fs::path target = path;
        target += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(target, ec))) {
            continue;
        }
        if (std::rename(path.c_str(), target.c_str()) == 0) {
            Log::Error("[Prefs] set the unreadable file aside as " + target.string());
        } else {
            Log::Error("[Prefs] cannot set aside " + path.string() + ": " + Errno());
        }
        return;
    }
    Log::Error("[Prefs] too many set-aside files next to " + path.string());
}

void RemoveStaleTemporaries(const fs::path& folder) {
    const std::string prefix = PrefsFile::kFileName;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && name.find(kTempMarker) != std::string::npos) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

// Makes prefs.json.bak a copy of the current prefs.json before it is replaced. A hard link shares
// the file (it is never modified in place); a copy is the fallback for folders without links.
void BackUp(const fs::path& folder) {
    const fs::path main = MainPath(folder);
    const fs::path backup = BackupPath(folder);
    fs::path staged = backup;
    staged += std::string(kTempMarker) + std::to_string(::getpid());
    ::unlink(staged.c_str());
    if (::link(main.c_str(), staged.c_str()) != 0) {
        if (errno == ENOENT) {
            return; // nothing saved yet
        }
        const auto text = DurableFile::Read(main);
        if (!text) {
            Log::Warning("[Prefs] cannot back up " + main.string() + ": " + Errno());
            return;
        }
        const auto copy = DurableFile::WriteTemporary(backup, *text, "[Prefs]");
        if (!copy) {
            return;
        }
        staged = *copy;
    }
    if (std::rename(staged.c_str(), backup.c_str()) != 0) {
        Log::Warning("[Prefs] cannot update " + backup.string() + ": " + Errno());
        ::unlink(staged.c_str());
    }
}
} // namespace

PrefsFile::Loaded PrefsFile::Load(const fs::path& folder) {
    RemoveStaleTemporaries(folder);
    Loaded loaded;
    const fs::path main = MainPath(folder);
    const ReadOutcome mainOutcome = ReadValues(main, loaded.values);
    if (mainOutcome == ReadOutcome::Good) {
        return loaded;
    }
    if (mainOutcome == ReadOutcome::Unreadable) {
        SetAside(main);
    }
    const fs::path backup = BackupPath(folder);
    const ReadOutcome backupOutcome = ReadValues(backup, loaded.values);
    if (backupOutcome == ReadOutcome::Good) {
        Log::Error("[Prefs] " + main.string() +
                   (mainOutcome == ReadOutcome::Missing ? " is missing" : " was unreadable") +
                   "; using the backup " + backup.string());
        loaded.fromBackup = true;
        return loaded;
    }
    if (backupOutcome == ReadOutcome::Unreadable) {
        SetAside(backup);
    }
    if (mainOutcome == ReadOutcome::Unreadable || backupOutcome == ReadOutcome::Unreadable) {
        Log::Error("[Prefs] no readable preferences in " + folder.string() + "; starting from defaults");
    }
    return loaded;
}

bool PrefsFile::Save(const fs::path& folder, const Values& values) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    Json object = Json::object();
    for (const auto& [key, value] : values) {
        object.emplace(key, value);
    }
    const fs::path main = MainPath(folder);
    const auto temporary = DurableFile::WriteTemporary(main, JsonText::Write(object), "[Prefs]");
    if (!temporary) {
        return false;
    }
    BackUp(folder);
    if (std::rename(temporary->c_str(), main.c_str()) != 0) {
        Log::Error("[Prefs] cannot replace " + main.string() + ": " + Errno());
        ::unlink(temporary->c_str());
        return false;
    }
    if (!DurableFile::SyncFolder(folder)) {
        Log::Warning("[Prefs] cannot sync the folder " + folder.string() + ": " + Errno());
    }
    return true;
}

} // namespace stopgo::platform
