#pragma once

#include "platform/sdk/games/AchievementState.h"
#include "platform/sdk/games/SavedGameData.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// The player's games-platform data as the "server" keeps it: under the cloud folder, apart from
// the game's local data, or in memory for the run when there is no folder.
//     <cloud>/saves/<name>.bin      saved games
//     <cloud>/conflicts/<name>.bin  another device's copy, not yet merged
//     <cloud>/achievements.json     {"<id>": {"unlocked": .., "revealed": .., "steps": ..}}
// Names are checked by the caller (see GamesPlatformSdk). Writes are atomic (AtomicFile).
class GamesCloudStore {
public:
    enum class Shelf { Saves, Conflicts };
    using Achievements = std::map<std::string, AchievementState, std::less<>>;

    // An empty folder keeps everything in memory.
    void SetFolder(std::filesystem::path cloudFolder);

    // nullopt when nothing is stored under the name (an unreadable file is logged and counts so).
    std::optional<SavedGameData> Read(Shelf shelf, std::string_view name) const;
    bool Write(Shelf shelf, std::string_view name, const SavedGameData& data);
    bool Remove(Shelf shelf, std::string_view name);

    // A file that is not a JSON object of achievements is set aside as achievements.json.corrupt,
    // with an error line, and reads as none.
    Achievements ReadAchievements() const;
    bool WriteAchievements(const Achievements& achievements);

private:
    std::filesystem::path PathOf(Shelf shelf, std::string_view name) const;

    std::filesystem::path _folder;
    std::map<std::string, SavedGameData, std::less<>> _memory[2];
    Achievements _memoryAchievements;
};

} // namespace stopgo::platform
