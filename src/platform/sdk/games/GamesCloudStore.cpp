/*
 * Stores saved games, conflicting copies and achievement records either as files or in memory,
 * choosing between the two on each call by whether the folder is empty. Saved games pass through
 * as raw bytes, one file per name. Achievements are a single JSON document read and written whole,
 * so changing one entry means reading them all, editing and writing them all back. Nothing is
 * cached while a folder is set.
 */
#include "platform/sdk/games/GamesCloudStore.h"

#include "platform/core/Log.h"
#include "platform/json/JsonRead.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonWrite.h"
#include "platform/sdk/dev/AtomicFile.h"

#include <cstdio>

namespace stopgo::platform {

namespace fs = std::filesystem;

namespace {
constexpr const char* kAchievementsFile = "achievements.json";

// Indexes _memory, which holds exactly two maps, so another shelf would need a larger array and
// its own number here.
std::size_t Index(GamesCloudStore::Shelf shelf) { return shelf == GamesCloudStore::Shelf::Saves ? 0 : 1; }
} // namespace

// Entries already held in memory are not moved to the new folder, and reads stop seeing them while
// a folder is set.
void GamesCloudStore::SetFolder(fs::path cloudFolder) { _folder = std::move(cloudFolder); }

fs::path GamesCloudStore::PathOf(Shelf shelf, std::string_view name) const {
    // The extension is appended as text, so a dot in the name survives: "slot.1" becomes
    // "slot.1.bin".
    return _folder / (shelf == Shelf::Saves ? "saves" : "conflicts") / (std::string(name) + ".bin");
}

std::optional<SavedGameData> GamesCloudStore::Read(Shelf shelf, std::string_view name) const {
    if (_folder.empty()) {
        const auto& memory = _memory[Index(shelf)];
        const auto it = memory.find(name);
        return it == memory.end() ? std::nullopt : std::optional<SavedGameData>(it->second);
    }
    const auto bytes = AtomicFile::Read(PathOf(shelf, name));
    if (!bytes) {
        return std::nullopt;
    }
    return SavedGameData(bytes->begin(), bytes->end());
}

bool GamesCloudStore::Write(Shelf shelf, std::string_view name, const SavedGameData& data) {
    if (_folder.empty()) {
        _memory[Index(shelf)].insert_or_assign(std::string(name), data);
        return true;
    }
    return AtomicFile::Write(PathOf(shelf, name),
                             std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

bool GamesCloudStore::Remove(Shelf shelf, std::string_view name) {
    if (_folder.empty()) {
        auto& memory = _memory[Index(shelf)];
        if (const auto it = memory.find(name); it != memory.end()) {
            memory.erase(it);
        }
        // In memory, removing a name that was not stored counts as success.
        return true;
    }
    return AtomicFile::Remove(PathOf(shelf, name));
}

GamesCloudStore::Achievements GamesCloudStore::ReadAchievements() const {
    if (_folder.empty()) {
        return _memoryAchievements;
    }
    const fs::path path = _folder / kAchievementsFile;
    const auto text = AtomicFile::Read(path);
    if (!text) {
        return {};
    }
    const auto json = JsonText::Parse(*text);
    if (!json || !json->is_object()) {
        // Moving the file away keeps its contents from being replaced by the next
        // WriteAchievements. If the rename fails, the caller still gets an empty map.
        fs::path aside = path;
        aside += ".corrupt";
        Log::Error("[GamesPlatform] " + path.string() +
                   " is not a JSON object of achievements; set aside as " + aside.string());
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            Log::Error("[GamesPlatform] cannot set aside " + path.string());
        }
        return {};
    }
    Achievements achievements;
    JsonRead::Value(*json, achievements, JsonPath(kAchievementsFile));
    return achievements;
}

bool GamesCloudStore::WriteAchievements(const Achievements& achievements) {
    if (_folder.empty()) {
        _memoryAchievements = achievements;
        return true;
    }
    return AtomicFile::Write(_folder / kAchievementsFile, JsonText::Write(JsonWrite::Value(achievements)));
}

} // namespace stopgo::platform
