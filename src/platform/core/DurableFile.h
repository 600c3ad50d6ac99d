#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// The low-level steps of crash-safe files, shared by Prefs and the stand-ins' own files: whole-file
// reads, a synced temporary beside the target (to be renamed over it), and a synced folder.
class DurableFile {
public:
    // Names of temporaries are "<target><kTempMarker>XXXXXX".
    static constexpr std::string_view kTempMarker = ".tmp-";

    // The largest file Read takes unless told otherwise: far above any record the game writes.
    static constexpr std::size_t kDefaultMaxBytes = 4u << 20;

    // The whole file, or nullopt with errno set (ENOENT when it does not exist). Only a regular file
    // is read (a FIFO or a device never blocks or floods the game) and only up to maxBytes; a file
    // refused for either reason sets errno to EINVAL or EFBIG. problem, when given, receives the
    // reason as a short text whenever the result is nullopt.
    static std::optional<std::string> Read(const std::filesystem::path& path,
                                           std::size_t maxBytes = kDefaultMaxBytes,
                                           std::string* problem = nullptr);
    // Writes bytes to a new uniquely named file next to target and fsyncs it; its path, or nullopt
    // with an error line tagged logTag ("[Prefs]") and nothing left behind.
    static std::optional<std::filesystem::path> WriteTemporary(const std::filesystem::path& target,
                                                               std::string_view bytes, std::string_view logTag);
    // fsync of the folder, so a rename inside it survives a crash; false with errno set.
    static bool SyncFolder(const std::filesystem::path& folder);
};

} // namespace stopgo::platform
