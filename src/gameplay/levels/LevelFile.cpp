/*
 * Maps a level id and type to a file in one of two folder listings and returns the level read from
 * it. The listings live in one function-local State, which the loading and listing calls fill on
 * first use through Initialize. LoadLevelData picks the folder, LoadFromLevelFile picks the file
 * by position and passes its text to LevelDataReader, and the result is then checked against the
 * requested type. SaveLevelData goes the other way and writes to disk without touching the
 * listings already loaded.
 */
#include "gameplay/levels/LevelFile.h"

#include "gameplay/levels/LevelDataReader.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <fstream>
#include <string>

namespace stopgo::gameplay {

namespace {
struct State {
    bool isInitialized = false;
    LevelsStorage normalLevelsStorage{LevelFile::kNormalLevelsFolder};
    LevelsStorage bonusLevelsStorage{LevelFile::kBonusLevelsFolder};
};

// The reset puts back a fresh State with isInitialized false, so the next call that needs the
// folders loads them again.
State& GetState() {
    static State state;
    static platform::StaticResetHook reset{[] { state = State{}; }};
    return state;
}
} // namespace

void LevelFile::Initialize() {
    State& state = GetState();
    if (state.isInitialized) {
        return;
    }
    state.normalLevelsStorage.Load();
    state.bonusLevelsStorage.Load();
    // Set last: if a Load throws, the flag stays false and the next call loads both folders again.
    state.isInitialized = true;
}

bool LevelFile::IsInitialized() {
    return GetState().isInitialized;
}

std::optional<types::LevelData> LevelFile::LoadLevelData(int levelId, types::LevelType type) {
    Initialize();
    // Types other than Normal and Bonus have no folder; the null pointer turns them into a quiet
    // empty result below.
    const LevelsStorage* storage = type == types::LevelType::Normal  ? &GetState().normalLevelsStorage
                                   : type == types::LevelType::Bonus ? &GetState().bonusLevelsStorage
                                                                     : nullptr;
    if (storage == nullptr) {
        return std::nullopt;
    }
    auto level = LoadFromLevelFile(levelId, *storage);
    if (level && level->levelType != type) {
        // Built in the wrong mode it would finish without crediting anything.
        platform::Log::Error("[LevelFile] " + storage->FolderPath() + level->levelName + " has levelType " +
                             std::to_string(static_cast<int>(level->levelType)) + " in the folder of type " +
                             std::to_string(static_cast<int>(type)) + "; the level is not built");
        return std::nullopt;
    }
    return level;
}

std::optional<types::LevelData> LevelFile::LoadFromLevelFile(int levelId, const LevelsStorage& storage) {
    // Ids below 1 are outside the format: refused like ids past the last file.
    if (levelId < 1 || static_cast<std::size_t>(levelId) > storage.Count()) {
        platform::Log::Error("Level " + std::to_string(levelId) + " is out of range!\n[LevelFile] " +
                             storage.FolderPath() + " has " + std::to_string(storage.Count()) + " files");
        return std::nullopt;
    }
    // Ids count from 1 and the storage from 0, so id 3 reads element 2. The guard above keeps the
    // index inside the storage.
    const auto& file = storage[static_cast<std::size_t>(levelId - 1)];
    auto level = LevelDataReader::Read(file.text, storage.FolderPath() + file.name);
    // A mismatch is only logged, and the level is still returned. If the second file is missing,
    // id 2 reads the file that holds levelId 3.
    if (level && level->levelId != levelId) {
        // Files are found by their place in the folder: a missing one moves every later level.
        platform::Log::Error("[LevelFile] " + storage.FolderPath() + file.name + " holds levelId " +
                             std::to_string(level->levelId) + " but is file " + std::to_string(levelId) +
                             " of the folder; a level file before it is missing or unreadable");
    }
    return level;
}

const LevelsStorage& LevelFile::NormalLevels() {
    Initialize();
    return GetState().normalLevelsStorage;
}

const LevelsStorage& LevelFile::BonusLevels() {
    Initialize();
    return GetState().bonusLevelsStorage;
}

bool LevelFile::SaveLevelData(const types::LevelData& level, const std::filesystem::path& assetsRoot) {
    // Every type but Bonus is written to the normal folder.
    const char* folder =
        level.levelType == types::LevelType::Bonus ? kBonusLevelsFolder : kNormalLevelsFolder;
    const auto path = assetsRoot / folder / (level.levelName + ".json");
    // The error code overload does not throw. If the folder can't be made, the stream fails to
    // open and the test below reports it.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << LevelDataReader::Write(level) << '\n';
    // Closing flushes the buffered text, so a write that fails only at that point is still seen by
    // the test that follows.
    out.close();
    if (!out) {
        platform::Log::Error("[LevelFile] could not write " + path.string());
        return false;
    }
    return true;
}

} // namespace stopgo::gameplay
