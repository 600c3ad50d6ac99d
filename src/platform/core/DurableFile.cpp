/*
 * Wraps POSIX calls into the steps a caller combines to replace a file whole: a size-limited read,
 * a synced temporary and a synced folder. The rename belongs to the caller and goes between
 * WriteTemporary and SyncFolder, so the content is on disk before the name points to it. Failures
 * travel through errno, which is why it is copied before calls that may change it and set again
 * before returning.
 */
#include "platform/core/DurableFile.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace stopgo::platform {

namespace fs = std::filesystem;

namespace {
// write may take fewer bytes than offered, so each pass drops what was taken: of 10 bytes with 4
// written, the next call gets the last 6. Empty input succeeds without a call.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A result of 0 counts as failure, since retrying it could loop forever.
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}
} // namespace

std::optional<std::string> DurableFile::Read(const fs::path& path, std::size_t maxBytes,
                                             std::string* problem) {
    const auto fail = [problem](int error, const char* why) -> std::optional<std::string> {
        if (problem) {
            *problem = why ? std::string(why) : std::string(std::strerror(error));
        }
        // Set last, because building the text above may change errno.
        errno = error;
        return std::nullopt;
    };
    // O_NONBLOCK: opening a FIFO with no writer must not wait; regular files ignore the flag.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return fail(errno, nullptr);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        // The file was opened, so ENOENT here must not look like a file that does not exist.
        return fail(error == ENOENT ? EIO : error, nullptr);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(EINVAL, "not a regular file");
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return fail(EFBIG, ("larger than " + std::to_string(maxBytes) + " bytes").c_str());
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return fail(error == ENOENT ? EIO : error, nullptr); // only a missing file may read as missing
        }
        if (n == 0) {
            break;
        }
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) { // grew while being read
            ::close(fd);
            return fail(EFBIG, ("larger than " + std::to_string(maxBytes) + " bytes").c_str());
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::optional<fs::path> DurableFile::WriteTemporary(const fs::path& target, std::string_view bytes,
                                                    std::string_view logTag) {
    const std::string pattern = target.string() + std::string(kTempMarker) + "XXXXXX";
    // mkostemp replaces the X's in place, so it needs a writable buffer ending in a null
    // character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        Log::Error(std::string(logTag) + " cannot create a temporary file next to " + target.string() + ": " +
                   std::strerror(error));
        errno = error; // the caller may name the reason too
        return std::nullopt;
    }
    // && stops at the first failing step, so errno still belongs to that step when it is read
    // below.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    // A close error counts only if nothing failed earlier; the first reason is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        Log::Error(std::string(logTag) + " cannot write " + std::string(name.data()) + ": " +
                   std::strerror(error));
        ::unlink(name.data());
        errno = error;
        return std::nullopt;
    }
    return fs::path(name.data());
}

bool DurableFile::SyncFolder(const fs::path& folder) {
    // The parent path of a bare file name is empty and means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace stopgo::platform
