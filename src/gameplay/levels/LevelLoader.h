#pragma once

#include "platform/rx/CallbackList.h"
#include "types/LevelData.h"
#include "types/LevelType.h"

#include <functional>
#include <string>
#include <string_view>

namespace stopgo::frame {
class IUIService;
struct LevelConfig;
struct LevelsMainConfig;
} // namespace stopgo::frame

namespace stopgo::gameplay {

class BaseLevel;
class LevelDataParser;
class PlayerProvider;

// Chooses which entry of the level table to play and loads it: clears the previous level, reads the
// level file, builds it and fires Hub.LevelLoaded (a challenge level has no file: it is handed to
// the challenge manager). Past the end of its table a level is replayed at random, drawn anew at
// every load: normal levels from the sixth to the second-to-last entry, bonus and challenge levels
// from the first to the second-to-last.
class LevelLoader {
public:
    // A uniform integer in [minInclusive, maxExclusive); platform::Random by default.
    using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

    // The table must outlive the loader (it is the static data's).
    LevelLoader(const frame::LevelsMainConfig& levelsMainConfig, frame::IUIService& uiService,
                PlayerProvider& playerProvider, BaseLevel& baseLevel, LevelDataParser& levelDataParser);

    void SetRandomSource(RandomRange random) { _random = std::move(random); }

    // Class-level: (the entry that could not be built, the entry tried next), for the runner's
    // status line.
    static platform::CallbackList<const frame::LevelConfig&, const frame::LevelConfig&>& LevelSkipped();

    // Each returns whether a level was loaded. A normal or bonus level that cannot be built is
    // logged and passed over for the next entry of its table that can (LevelSkipped says which);
    // a table without entries of that type, or without one that builds, loads nothing (the previous
    // level is gone).
    bool LoadNormalLevel();
    bool LoadBonusLevel();
    bool LoadChallengeLevel(std::string_view source);
    void DestroyLevel();

    // The index rule (see the class comment); -1 for a table without entries. A short table whose
    // replay range is empty replays from the first entry to the second-to-last (its only entry when
    // it has one), with an error line.
    int GetNormalLevelIndexToLoad() const;
    int GetBonusLevelIndexToLoad() const;
    int GetChallengeLevelIndexToLoad() const;

    const types::LevelData& CurrentLevelData() const { return _levelsData; }
    // Null before the first load.
    const frame::LevelConfig* CurrentLevelConfig() const { return _levelConfig; }
    int CurrentLevelIndex() const { return _levelIndex; }

private:
    int IndexToLoad(int progress, int count, int replayFrom, const char* kind) const;
    bool LoadFromFile(types::LevelType type);

    const frame::LevelsMainConfig& _levelsMainConfig;
    frame::IUIService& _uiService;
    PlayerProvider& _playerProvider;
    BaseLevel& _baseLevel;
    LevelDataParser& _levelDataParser;
    const frame::LevelConfig* _levelConfig = nullptr;
    types::LevelData _levelsData;
    int _levelIndex = -1;
    RandomRange _random;
};

} // namespace stopgo::gameplay
