/*
 * Turns relative asset names into paths under the current root and reads, tests or lists what is
 * there. The three lookups go through Resolve first, so the check on the path is made in one place
 * before the disk is touched. The only state kept is the root override, which a static reset
 * clears.
 */
#include "platform/core/Resources.h"

#include "platform/core/DurableFile.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace stopgo::platform {

namespace fs = std::filesystem;

namespace {
struct ResourcesState {
    fs::path root; // empty: the default, resolved on use so tests can change the environment
};

// The hook is made during the first call, but its lambda calls State() only when a reset runs,
// after both statics exist.
ResourcesState& State() {
    static ResourcesState state;
    static StaticResetHook hook{[] { State() = ResourcesState{}; }};
    return state;
}

// A variable that is set but empty counts as unset and falls through to the build's folder.
fs::path DefaultRoot() {
    if (const char* env = std::getenv("STOPGO_ASSETS_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
#ifdef STOPGO_DEFAULT_ASSETS_DIR
    return STOPGO_DEFAULT_ASSETS_DIR;
#else
    return "assets";
#endif
}

// The full path for a relative asset path, or nullopt (logged) when it leaves the root.
std::optional<fs::path> Resolve(std::string_view relPath, std::string_view caller) {
    const fs::path rel(relPath);
    bool climbs = false;
    for (const auto& part : rel) {
        // Compares whole components: "a/../b" is refused although it would stay inside, while
        // "a..b" passes.
        climbs |= part == "..";
    }
    // An absolute right-hand side would replace the root in the join below, so it has to be caught
    // here.
    if (rel.is_absolute() || climbs) {
        Log::Error("[Resources] " + std::string(caller) + ": refused path outside the assets: \"" +
                   std::string(relPath) + "\"");
        return std::nullopt;
    }
    return Resources::Root() / rel;
}
} // namespace

void Resources::SetRoot(const fs::path& root) { State().root = root; }

fs::path Resources::Root() {
    const auto& root = State().root;
    return root.empty() ? DefaultRoot() : root;
}

std::optional<std::string> Resources::LoadText(std::string_view relPath) {
    const auto path = Resolve(relPath, "LoadText");
    if (!path) {
        return std::nullopt;
    }
    // Text assets are small; a FIFO, a device or a runaway file is refused, never waited on.
    constexpr std::size_t kMaxAssetBytes = 16u << 20;
    std::string problem;
    auto text = DurableFile::Read(*path, kMaxAssetBytes, &problem);
    if (!text) {
        // Relies on errno as Read left it, so no call that may change errno can go between the
        // two.
        if (errno == ENOENT || errno == ENOTDIR) {
            Log::Error("[Resources] missing asset \"" + std::string(relPath) + "\" (looked in " +
                       Root().string() + ")");
        } else {
            Log::Error("[Resources] cannot read asset \"" + std::string(relPath) + "\": " + problem);
        }
        return std::nullopt;
    }
    return text;
}

bool Resources::Exists(std::string_view relPath) {
    const auto path = Resolve(relPath, "Exists");
    std::error_code ec;
    // The error_code overload makes a file system error count as "not there" instead of throwing.
    return path && fs::exists(*path, ec);
}

std::vector<std::string> Resources::ListFolder(std::string_view relFolder, std::string_view ext) {
    std::vector<std::string> paths;
    const auto folder = Resolve(relFolder, "ListFolder");
    if (!folder) {
        return paths;
    }
    std::error_code ec;
    fs::directory_iterator it(*folder, ec);
    if (ec) {
        Log::Error("[Resources] missing asset folder \"" + std::string(relFolder) + "\" (looked in " +
                   Root().string() + ")");
        return paths;
    }
    const fs::path relBase(relFolder);
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, which controls the loop: an entry whose type cannot be read is
        // skipped and the listing goes on.
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(typeError) && name.ends_with(ext)) {
            // Normalised with forward slashes: folder "Levels/./Normal" and file "Level_1.json"
            // give "Levels/Normal/Level_1.json".
            paths.push_back((relBase / name).lexically_normal().generic_string());
        }
    }
    // Directory iteration has no specified order; sorting gives the same list on every machine.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace stopgo::platform
