#include "platform/sdk/dev/AtomicFile.h"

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
std::string Errno() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        Log::Warning("[AtomicFile] cannot sync the folder " + folder.string() + ": " + Errno());
    }
    if (fd >= 0) {
        ::close(fd);
    }
}
} // namespace

std::optional<std::string> AtomicFile::Read(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            Log::Error("[AtomicFile] cannot read " + path.string() + ": " + Errno());
        }
        return std::nullopt;
    }
    std::string bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            Log::Error("[AtomicFile] cannot read " + path.string() + ": " + Errno());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool AtomicFile::Write(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
    }
    const std::string pattern = path.string() + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("[AtomicFile] cannot create a temporary file next to " + path.string() + ": " + Errno());
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(name.data(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        Log::Error("[AtomicFile] cannot write " + path.string() + ": " + std::strerror(error));
        ::unlink(name.data());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool AtomicFile::Remove(const fs::path& path) {
    if (::unlink(path.c_str()) != 0) {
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
