/*
 * Stores the preferences as one JSON object of strings, with a backup beside it. Save writes a
 * synced temporary, makes the current file the backup, renames the temporary over the main file
 * and syncs the folder, so a crash between steps leaves a complete main file. Load tries the main
 * file, then the backup, then starts empty, and moves unreadable files aside. The outcome of
 * ReadValues steers this, and MoveToFreeName picks the names under which damaged data is kept.
 */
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

// Missing leaves nothing to rescue. Unreadable means something is there that must be kept: a read
// error, a file over the size limit, or text that is not a JSON object.
enum class ReadOutcome { Missing, Unreadable, Good };

// Describes the latest failure, so call it before another library call can change errno.
std::string Errno() {
    return std::strerror(errno);
}

fs::path MainPath(const fs::path& folder) {
    return folder / PrefsFile::kFileName;
}
fs::path BackupPath(const fs::path& folder) {
    return folder / (std::string(PrefsFile::kFileName) + ".bak");
}

// out is assigned only for Good, so a failed read leaves the caller's values as they were. A value
// of the wrong type does not spoil the file: {"a":"1","b":2} is Good with a = "1", and b goes to
// dropped as the text 2.
ReadOutcome ReadValues(const fs::path& path, PrefsFile::Values& out, PrefsFile::Values* dropped = nullptr) {
    std::string problem;
    const auto text = DurableFile::Read(path, PrefsFile::kMaxBytes, &problem);
    if (!text) {
        if (errno == ENOENT || errno == ENOTDIR) { // ENOTDIR: the data folder is not a folder
            return ReadOutcome::Missing;
        }
        Log::Error("[Prefs] cannot read " + path.string() + ": " + problem);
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
            if (dropped) {
                dropped->insert_or_assign(it.key(), JsonText::Write(it.value()));
            }
        }
    }
    out = std::move(values);
    return ReadOutcome::Good;
}

// Moves from to <base>.corrupt-<n> with the first unused n, so earlier ones survive; past the
// numbered names a unique random suffix is used, so setting aside never runs out of names.
std::optional<fs::path> MoveToFreeName(const fs::path& from, const fs::path& base) {
    constexpr int kNumberedNames = 9999;
    for (int n = 1; n <= kNumberedNames; ++n) {
        fs::path target = base;
        target += ".corrupt-" + std::to_string(n);
        struct stat info {};
        // lstat does not follow links, so a dangling symbolic link also counts as taken. With
        // corrupt-1 and corrupt-2 present, n reaches 3.
        if (::lstat(target.c_str(), &info) == 0 || errno != ENOENT) {
            continue; // taken (or not to be probed): never replaced
        }
        if (std::rename(from.c_str(), target.c_str()) == 0) {
            return target;
        }
        // A failed rename ends the search; the following numbers are not tried.
        Log::Error("[Prefs] cannot move " + from.string() + " to " + target.string() + ": " + Errno());
        return std::nullopt;
    }
    // The placeholder reserves the name; the rename then replaces only it.
    const std::string pattern = base.string() + ".corrupt-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkostemp creates the file together with its name, so no other process can take that name
    // before the rename.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("[Prefs] cannot reserve a name to set " + from.string() + " aside: " + Errno());
        return std::nullopt;
    }
    ::close(fd);
    // On failure the empty placeholder is removed, or it would look like a kept file.
    if (std::rename(from.c_str(), name.data()) != 0) {
        Log::Error("[Prefs] cannot move " + from.string() + " to " + std::string(name.data()) + ": " +
                   Errno());
        ::unlink(name.data());
        return std::nullopt;
    }
    return fs::path(name.data());
}

// Clears what an interrupted save left behind. Both conditions must hold: "prefs.json.tmp-Ab12Cd"
// and "prefs.json.bak.tmp-4711" go, while prefs.json.bak and the corrupt files stay.
void RemoveStaleTemporaries(const fs::path& folder) {
    const std::string prefix = PrefsFile::kFileName;
    std::error_code ec;
    // With ec, a missing or unreadable folder ends the loop quietly instead of throwing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && name.find(kTempMarker) != std::string::npos) {
            // Separate from ec, which is the loop condition: one file that cannot be removed must
            // not stop the scan.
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
    // link refuses a name that exists, so the new backup is made under a staged name and renamed
    // over the old one, which stays whole until then. The process id can recur, hence the unlink
    // first.
    fs::path staged = backup;
    staged += std::string(kTempMarker) + std::to_string(::getpid());
    ::unlink(staged.c_str());
    if (::link(main.c_str(), staged.c_str()) != 0) {
        if (errno == ENOENT) {
            return; // nothing saved yet
        }
        const auto text = DurableFile::Read(main, PrefsFile::kMaxBytes);
        if (!text) {
            Log::Warning("[Prefs] cannot back up " + main.string() + ": " + Errno());
            return;
        }
        // The copy is synced under its own temporary name and takes the same rename as the link.
        const auto copy = DurableFile::WriteTemporary(backup, *text, "[Prefs]");
        if (!copy) {
            return;
        }
        staged = *copy;
    }
    // A failed backup is only logged; Save goes on to replace the main file.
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
    const ReadOutcome mainOutcome = ReadValues(main, loaded.values, &loaded.dropped);
    // An empty JSON object is Good too, so deliberately cleared preferences do not bring the
    // backup back.
    if (mainOutcome == ReadOutcome::Good) {
        return loaded;
    }
    loaded.dropped.clear();
    // Moving the file away frees its name for the next save. If that fails, mainStuck makes
    // Prefs::Save refuse, but the backup is still tried for this run.
    if (mainOutcome == ReadOutcome::Unreadable && !SetAside(main)) {
        loaded.mainStuck = true;
        Log::Error("[Prefs] " + main.string() + " stays as it is: preferences will not be saved over it");
    }
    const fs::path backup = BackupPath(folder);
    const ReadOutcome backupOutcome = ReadValues(backup, loaded.values, &loaded.dropped);
    if (backupOutcome == ReadOutcome::Good) {
        Log::Error("[Prefs] " + main.string() +
                   (mainOutcome == ReadOutcome::Missing ? " is missing" : " was unreadable") +
                   "; using the backup " + backup.string());
        // Prefs marks the store dirty for this, so its next Save writes the main file anew. If the
        // main name is free by then, BackUp finds nothing to link and leaves the good backup in
        // place.
        loaded.fromBackup = true;
        return loaded;
    }
    loaded.dropped.clear();
    if (backupOutcome == ReadOutcome::Unreadable) {
        SetAside(backup);
    }
    // Both files missing is an ordinary first start and gives no error line.
    if (mainOutcome == ReadOutcome::Unreadable || backupOutcome == ReadOutcome::Unreadable) {
        Log::Error("[Prefs] no readable preferences in " + folder.string() + "; starting from defaults");
    }
    return loaded;
}

std::optional<PrefsFile::Values> PrefsFile::LoadBackup(const fs::path& folder) {
    Values values;
    // Unlike Load, this leaves an unreadable backup where it is.
    if (ReadValues(BackupPath(folder), values) != ReadOutcome::Good) {
        return std::nullopt;
    }
    return values;
}

bool PrefsFile::SetAside(const fs::path& path) {
    // The path is also the base of the new name: prefs.json becomes prefs.json.corrupt-1 if that
    // is free.
    const auto target = MoveToFreeName(path, path);
    if (!target) {
        Log::Error("[Prefs] cannot set aside the unreadable " + path.string());
        return false;
    }
    Log::Error("[Prefs] set the unreadable file aside as " + target->string());
    // The file has already moved, so a failed sync is only a warning; the move may not survive a
    // crash.
    if (!DurableFile::SyncFolder(path.parent_path())) {
        Log::Warning("[Prefs] cannot sync the folder " + path.parent_path().string() + ": " + Errno());
    }
    return true;
}

std::optional<fs::path> PrefsFile::SetAsideText(const fs::path& folder, std::string_view name,
                                                std::string_view bytes) {
    const fs::path base = folder / std::string(name);
    // The bytes are written and synced before the file gets its final name, so a numbered file
    // does not appear half written.
    const auto temporary = DurableFile::WriteTemporary(base, bytes, "[Prefs]");
    if (!temporary) {
        return std::nullopt;
    }
    auto target = MoveToFreeName(*temporary, base);
    if (!target) {
        ::unlink(temporary->c_str());
        return std::nullopt;
    }
    if (!DurableFile::SyncFolder(folder)) {
        Log::Warning("[Prefs] cannot sync the folder " + folder.string() + ": " + Errno());
    }
    return target;
}

bool PrefsFile::Save(const fs::path& folder, const Values& values, bool keepBackup, std::string* problem) {
    std::error_code ec;
    // ec is not checked: if the folder is still unusable, WriteTemporary fails and its reason is
    // reported.
    fs::create_directories(folder, ec);
    Json object = Json::object();
    for (const auto& [key, value] : values) {
        object.emplace(key, value);
    }
    const fs::path main = MainPath(folder);
    // Comes before the backup step, so a full disk is noticed while both existing files are
    // untouched.
    const auto temporary = DurableFile::WriteTemporary(main, JsonText::Write(object), "[Prefs]");
    if (!temporary) {
        // Errno works here because WriteTemporary sets errno again after its own logging and
        // cleanup.
        if (problem) {
            *problem = "cannot write in " + folder.string() + ": " + Errno();
        }
        return false;
    }
    if (!keepBackup) {
        BackUp(folder);
    }
    // rename swaps the file in one step: a reader sees the old content or the new. If it fails,
    // the old main file remains.
    if (std::rename(temporary->c_str(), main.c_str()) != 0) {
        // Copied at once, since logging may change errno before problem is filled.
        const std::string reason = Errno();
        Log::Error("[Prefs] cannot replace " + main.string() + ": " + reason);
        if (problem) {
            *problem = "cannot replace " + main.string() + ": " + reason;
        }
        ::unlink(temporary->c_str());
        return false;
    }
    // The new values are already in place, so Save still reports success; without the sync a crash
    // could bring the old file back.
    if (!DurableFile::SyncFolder(folder)) {
        Log::Warning("[Prefs] cannot sync the folder " + folder.string() + ": " + Errno());
    }
    return true;
}

} // namespace stopgo::platform
