/*
 * Holds the preferences as strings in one static state that every method works on without locking.
 * Setters go through Store, which marks the state dirty when a value really changes; Save hands
 * the whole map to PrefsFile and clears the mark once that succeeds. Open fills the state from
 * disk, and Close saves and resets it. Numbers become text on the way in and are parsed again on
 * each read.
 */
#include "platform/core/Prefs.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/PrefsFile.h"
#include "platform/core/StaticReset.h"

#include <system_error>

namespace stopgo::platform {

namespace {
struct PrefsState {
    PrefsFile::Values values;
    // Values the load refused because they were not strings, as JSON text. Save does not write
    // them, so they are gone from prefs.json after the next successful write.
    PrefsFile::Values dropped;
    std::filesystem::path folder; // empty: memory only
    // Set when values may differ from prefs.json; Save does nothing while it is false.
    bool dirty = false;
    // Passed to PrefsFile::Save, which then skips the backup step; Close clears it with the rest
    // of the state.
    bool keepBackup = false;
    bool mainStuck = false; // an unreadable prefs.json that could not be set aside is never replaced
    std::string lastSaveError;
};

PrefsState& State() {
    static PrefsState state;
    // Tests start from a closed, empty store; nothing pending is written.
    static StaticResetHook hook{[] { State() = PrefsState{}; }};
    return state;
}

// Storing an equal value leaves dirty as it was, so setting the same preference again causes no
// file write.
void Store(std::string_view key, std::string value) {
    auto& state = State();
    const auto it = state.values.find(key);
    if (it == state.values.end()) {
        state.values.emplace(std::string(key), std::move(value));
        state.dirty = true;
    } else if (it->second != value) {
        it->second = std::move(value);
        state.dirty = true;
    }
}

// The pointer leads into the map; use it before the store changes again.
const std::string* Find(std::string_view key) {
    const auto& values = State().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

// parse returns an optional, and kind completes the log line, as in: holds "abc", not an integer.
// The stored text is left alone, so GetString still returns it.
template <class T, class Parse>
T GetNumber(std::string_view key, T defaultValue, Parse parse, const char* kind) {
    const std::string* text = Find(key);
    if (text == nullptr) {
        return defaultValue;
    }
    if (const auto value = parse(*text)) {
        return *value;
    }
    Log::Error("[Prefs] \"" + std::string(key) + "\" holds \"" + *text + "\", not " + kind + "; using the default");
    return defaultValue;
}
} // namespace

void Prefs::Open(const std::filesystem::path& dataDir) {
    // The old store has to be saved to its own folder before the state below is overwritten.
    if (IsOpen()) {
        Close();
    }
    if (dataDir.empty()) {
        Log::Error("[Prefs] Open was given no data folder; preferences stay in memory");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // Not the end of Open: the load then finds what it can, the folder is still recorded, and
    // PrefsFile::Save tries to create it again.
    if (ec) {
        Log::Error("[Prefs] cannot create the data folder " + dataDir.string() + ": " + ec.message());
    }
    auto loaded = PrefsFile::Load(dataDir);
    auto& state = State();
    state.values = std::move(loaded.values);
    state.dropped = std::move(loaded.dropped);
    state.folder = dataDir;
    state.dirty = loaded.fromBackup;
    state.mainStuck = loaded.mainStuck;
}

void Prefs::Close() {
    // The result is not used: the state is reset even if the save failed. A caller that needs to
    // know calls Save first and checks it.
    Save();
    State() = PrefsState{};
}

bool Prefs::IsOpen() { return !State().folder.empty(); }

std::filesystem::path Prefs::Folder() {
    return State().folder;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* text = Find(key);
    return text != nullptr ? *text : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return GetNumber(key, defaultValue, NumberText::ParseInt, "an integer");
}

void Prefs::SetInt(std::string_view key, int value) { Store(key, NumberText::FormatInt(value)); }

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return GetNumber(key, defaultValue, NumberText::ParseFloat, "a number");
}

void Prefs::SetFloat(std::string_view key, float value) { Store(key, NumberText::FormatFloat(value)); }

bool Prefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) {
    auto& state = State();
    const auto it = state.values.find(key);
    if (it != state.values.end()) {
        state.values.erase(it);
        state.dirty = true;
    }
}

void Prefs::DeleteAll() {
    auto& state = State();
    // Clearing an empty store changes nothing, so it does not ask for a write.
    if (!state.values.empty()) {
        state.values.clear();
        state.dirty = true;
    }
}

bool Prefs::Save() {
    auto& state = State();
    if (!state.dirty) {
        return true;
    }
    // Without a folder there is nothing to write; the changes count as saved and dirty is cleared.
    if (!state.folder.empty()) {
        // Renaming a new file over prefs.json would destroy the unreadable one. dirty stays set,
        // so each later Save fails the same way until the store is closed.
        if (state.mainStuck) {
            state.lastSaveError = "the unreadable " + (state.folder / PrefsFile::kFileName).string() +
                                  " could not be set aside and is not written over";
            Log::Error("[Prefs] not saved: " + state.lastSaveError);
            return false;
        }
        if (!PrefsFile::Save(state.folder, state.values, state.keepBackup, &state.lastSaveError)) {
            // Returning before dirty is cleared lets the next Save try again with the current
            // values.
            return false;
        }
    }
    state.lastSaveError.clear();
    state.dirty = false;
    return true;
}

const std::string& Prefs::LastSaveError() {
    return State().lastSaveError;
}

std::optional<std::string> Prefs::DroppedValue(std::string_view key) {
    const auto& dropped = State().dropped;
    const auto it = dropped.find(key);
    return it == dropped.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<std::string> Prefs::BackupString(std::string_view key) {
    if (!IsOpen()) {
        return std::nullopt;
    }
    // Reads and parses the file on each call and leaves the values in memory untouched.
    const auto values = PrefsFile::LoadBackup(State().folder);
    if (!values) {
        return std::nullopt;
    }
    const auto it = values->find(key);
    return it == values->end() ? std::nullopt : std::optional<std::string>(it->second);
}

void Prefs::KeepBackup() {
    State().keepBackup = true;
}

bool Prefs::SetAsideText(std::string_view name, std::string_view bytes) {
    if (!IsOpen()) {
        return false;
    }
    // Works on the given bytes alone; a value stored under the same name is neither changed nor
    // removed.
    const auto path = PrefsFile::SetAsideText(State().folder, name, bytes);
    if (path) {
        Log::Error("[Prefs] kept the damaged \"" + std::string(name) + "\" as " + path->string());
    }
    return path.has_value();
}

bool Prefs::IsDirty() { return State().dirty; }

} // namespace stopgo::platform
