#pragma once

#include "gameplay/levels/LevelsStorage.h"
#include "types/LevelData.h"
#include "types/LevelType.h"

#include <filesystem>
#include <optional>

namespace stopgo::gameplay {

// Finds a level's file by its 1-based id in "Levels/Normal/" or "Levels/Bonus/" and reads it.
// Class-level: the two folders are listed once per run.
class LevelFile {
public:
    static constexpr const char* kNormalLevelsFolder = "Levels/Normal/";
    static constexpr const char* kBonusLevelsFolder = "Levels/Bonus/";

    // Lists and loads both folders; later calls do nothing.
    static void Initialize();
    static bool IsInitialized();

    // The level of that id from the folder of its type; none for a challenge level (no file, no
    // message), for an id outside 1..count (an error line) and for an unreadable file.
    static std::optional<types::LevelData> LoadLevelData(int levelId, types::LevelType type);
    static std::optional<types::LevelData> LoadFromLevelFile(int levelId, const LevelsStorage& storage);

    static const LevelsStorage& NormalLevels();
    static const LevelsStorage& BonusLevels();

    // The authoring side's writer: <assetsRoot>/Levels/<Normal|Bonus>/<levelName>.json. Returns
    // whether the file was written (an error line otherwise).
    static bool SaveLevelData(const types::LevelData& level, const std::filesystem::path& assetsRoot);
};

} // namespace stopgo::gameplay
