#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// Whole-file reads and crash-safe whole-file writes for the stand-ins' own files (the cloud
// folder, ...). A write goes to a uniquely named temporary file beside the target, is fsynced,
// renamed over the target and the folder is synced: a crash leaves the old or the new file whole.
class AtomicFile {
public:
    // The file's bytes; nullopt when it is missing (no log) or cannot be read (error line), which
    // includes anything but a regular file and a file above DurableFile's size limit.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Creates the folder if needed. False, with an error line, when the bytes could not be made
    // durable; the old file is then untouched.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    // True when the file is gone afterwards (also when it never existed); the folder is synced.
    static bool Remove(const std::filesystem::path& path);
};

} // namespace stopgo::platform
