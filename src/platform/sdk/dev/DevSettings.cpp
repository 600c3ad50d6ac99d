/*
 * Holds the developer settings as three JSON objects: the file's sections, the overrides set in
 * code, and the merge of both, which Section reads. Load names the file and reads it; Refresh
 * checks its stamp at intervals and reads it again when that changed. File reads and override
 * changes all go through Merge, which raises the revision so that readers holding derived values
 * know to read again. Until Load has run, Refresh does nothing and just overrides count.
 */
#include "platform/sdk/dev/DevSettings.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/json/JsonText.h"
#include "platform/sdk/dev/AtomicFile.h"

#include <algorithm>
#include <optional>
#include <sys/stat.h>

namespace stopgo::platform {

namespace fs = std::filesystem;

namespace {
// Enough to notice an edit in place and an editor's write-and-rename alike.
struct FileStamp {
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    std::int64_t size = 0;
    // A write-and-rename puts another inode under the same name, which shows even if size and time
    // are equal.
    std::uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};

struct DevSettingsState {
    std::optional<fs::path> file;
    std::optional<FileStamp> stamp; // of the text last read; nullopt while the file is missing
    double lastCheck = 0.0;
    Json fromFile = Json::object();
    // Kept apart from the file's sections, so reading the file again does not lose them.
    Json overrides = Json::object();
    Json merged = Json::object();
};

// Outside the state, so a reset never hands out a revision seen before.
std::uint64_t g_revision = 1;

// A reset also raises the revision, so values cached before it count as outdated.
DevSettingsState& State() {
    static DevSettingsState state;
    static StaticResetHook hook{[] {
        State() = DevSettingsState{};
        ++g_revision;
    }};
    return state;
}

// Lives for the whole process, so Section can return a reference to it for a name that is absent.
const Json& EmptyObject() {
    static const Json empty = Json::object();
    return empty;
}

std::optional<FileStamp> StampOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FileStamp{info.st_mtim.tv_sec, info.st_mtim.tv_nsec, info.st_size, info.st_ino};
}

// The file's sections, or an empty object (with one error line when the file is there but bad).
Json ReadSections(const fs::path& path) {
    const auto text = AtomicFile::Read(path);
    if (!text) {
        return Json::object(); // missing (or unreadable, which AtomicFile has logged)
    }
    const auto parsed = JsonText::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        Log::Error("[DevSettings] " + path.string() +
                   " is not a JSON object; every stand-in uses its defaults");
        return Json::object();
    }
    // Sections are checked one by one, so a bad one is dropped and the others still apply.
    Json sections = Json::object();
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        if (it.value().is_object()) {
            sections[it.key()] = it.value();
        } else {
            Log::Error("[DevSettings] " + path.string() + ": section \"" + it.key() +
                       "\" is not an object; its stand-in uses its defaults");
        }
    }
    return sections;
}

// Overrides win key by key, not by section: a file with consent region "fr" and answerFrames 45
// plus an override of region "de" gives "de" and 45.
void Merge() {
    auto& state = State();
    Json merged = state.fromFile;
    for (auto it = state.overrides.begin(); it != state.overrides.end(); ++it) {
        // Creates the section when the file has none of that name.
        Json& section = merged[it.key()];
        for (auto entry = it.value().begin(); entry != it.value().end(); ++entry) {
            section[entry.key()] = entry.value();
        }
    }
    state.merged = std::move(merged);
    ++g_revision;
}

void ReadFile() {
    auto& state = State();
    // The stamp is taken before the text. If the file changes in between, the stored stamp is the
    // older one and the next check reads again; the other order could miss that edit.
    state.stamp = StampOf(*state.file);
    state.fromFile = ReadSections(*state.file);
    Merge();
}
} // namespace

void DevSettings::Load(const fs::path& dataDir) {
    auto& state = State();
    state.file = dataDir / kFileName;
    state.lastCheck = Time::RealTimeSinceStartup();
    ReadFile();
}

void DevSettings::Refresh() {
    auto& state = State();
    if (!state.file) {
        return;
    }
    const double now = Time::RealTimeSinceStartup();
    // A time earlier than the last check means the clock was restarted; checking at once avoids
    // waiting for it to catch up.
    if (now >= state.lastCheck && now - state.lastCheck < kRefreshIntervalSeconds) {
        return;
    }
    state.lastCheck = now;
    // A file that appears or vanishes also differs here, while one that stays missing compares
    // equal and is not read again.
    if (StampOf(*state.file) != state.stamp) {
        ReadFile();
    }
}

// The reference points into the merged object, which the next Merge replaces, so it must not be
// held across a Refresh or an override change.
const Json& DevSettings::Section(std::string_view name) {
    const Json& merged = State().merged;
    const auto it = merged.find(name);
    return it == merged.end() ? EmptyObject() : *it;
}

std::uint64_t DevSettings::Revision() {
    State(); // registers the reset before anyone caches a revision
    return g_revision;
}

void DevSettings::SetOverride(std::string_view section, std::string_view key, Json value) {
    State().overrides[std::string(section)][std::string(key)] = std::move(value);
    Merge();
}

// Reports keys outside the known list, such as misspelt ones, and leaves the section as it is.
void DevSettings::WarnUnknownKeys(std::string_view name, const Json& section,
                                  const std::vector<std::string_view>& known) {
    for (auto it = section.begin(); it != section.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
            Log::Warning("[DevSettings] " + std::string(kFileName) + ": " + std::string(name) + "." +
                         it.key() + " is no setting of this stand-in; ignored");
        }
    }
}

// The file's own values show again after the merge.
void DevSettings::ClearOverrides() {
    State().overrides = Json::object();
    Merge();
}

} // namespace stopgo::platform
