/*
 * Wraps DurableFile and POSIX calls into whole-file read, replace and remove, logging failures.
 * Write prepares a temporary file first and touches the target just by renaming over it.
 */
#include "platform/sdk/dev/AtomicFile.h"

#include "platform/core/DurableFile.h"
#include "platform/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace stopgo::platform {

namespace fs = std::filesystem;

namespace {
// Must be called before another library call can change errno.
std::string Errno() {
    return std::strerror(errno);
}

void SyncFolder(const fs::path& folder) {
    if (!DurableFile::SyncFolder(folder)) {
        Log::Warning("[AtomicFile] cannot sync the folder " + folder.string() + ": " + Errno());
    }
}
} // namespace

std::optional<std::string> AtomicFile::Read(const fs::path& path) {
    std::string problem;
    auto bytes = DurableFile::Read(path, DurableFile::kDefaultMaxBytes, &problem);
    if (!bytes && errno != ENOENT) {
        // Logging may change errno, so the read's own value is put back for the caller.
        const int error = errno;
        Log::Error("[AtomicFile] cannot read " + path.string() + ": " + problem);
        errno = error;
    }
    return bytes;
}

bool AtomicFile::Write(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
    }
    const auto temporary = DurableFile::WriteTemporary(path, bytes, "[AtomicFile]");
    if (!temporary) {
        return false;
    }
    // The rename swaps the file in one step, so a reader sees either the old or the new content.
    // On failure the temporary is deleted.
    if (std::rename(temporary->c_str(), path.c_str()) != 0) {
        Log::Error("[AtomicFile] cannot write " + path.string() + ": " + Errno());
        ::unlink(temporary->c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool AtomicFile::Remove(const fs::path& path) {
    if (::unlink(path.c_str()) != 0) {
        // A file that was already missing counts as removed, and the folder needs no sync.
        if (errno == ENOENT) {
            return true;
        }
        Log::Error("[AtomicFile] cannot remove " + path.string() + ": " + Errno());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

} // namespace stopgo::platform
