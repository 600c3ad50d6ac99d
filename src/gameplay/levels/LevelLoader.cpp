/*
 * Turns the player's progress into an entry of the level table and brings that level into play.
 * Normal and bonus levels share LoadFromFile, which clears the old objects, picks an index, reads
 * the file, moves on through the table while reading fails, then builds the scene and fires
 * LevelLoaded. Challenge levels take their own path, with a record filled from the table entry and
 * the challenge manager doing the loading. Both paths store the index, config and data that the
 * Current getters return, and these stay in place until a later load replaces them.
 */
#include "gameplay/levels/LevelLoader.h"

#include "frame/hub/Hub.h"
#include "frame/services/IUIService.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/LevelsMainConfig.h"
#include "gameplay/flow/IChallengeManager.h"
#include "gameplay/levels/BaseLevel.h"
#include "gameplay/levels/LevelDataParser.h"
#include "gameplay/levels/LevelFile.h"
#include "gameplay/player/PlayerProvider.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "toolkit/singletons/Singleton.h"

#include <string>

namespace stopgo::gameplay {

namespace {
// Counted from 0, so this is the sixth entry.
constexpr int kNormalReplayFrom = 5;
}

platform::CallbackList<const frame::LevelConfig&, const frame::LevelConfig&>& LevelLoader::LevelSkipped() {
    static platform::CallbackList<const frame::LevelConfig&, const frame::LevelConfig&> list;
    // Drops the subscribers at the class-level reset. The list is declared before the hook, so it
    // already exists when the lambda calls LevelSkipped again.
    static platform::StaticResetHook reset{[] { LevelSkipped().Clear(); }};
    return list;
}

LevelLoader::LevelLoader(const frame::LevelsMainConfig& levelsMainConfig, frame::IUIService& uiService,
                         PlayerProvider& playerProvider, BaseLevel& baseLevel,
                         LevelDataParser& levelDataParser)
    : _levelsMainConfig(levelsMainConfig), _uiService(uiService), _playerProvider(playerProvider),
      _baseLevel(baseLevel), _levelDataParser(levelDataParser),
      _random([](int minInclusive, int maxExclusive) {
          return platform::Random::Range(minInclusive, maxExclusive);
      }) {}

// Progress inside the table is used as the index itself; past the end an entry is drawn. With 20
// entries and replayFrom 5, progress 19 gives 19, while progress 20 or more draws from 5 to 18.
int LevelLoader::IndexToLoad(int progress, int count, int replayFrom, const char* kind) const {
    if (count <= 0) {
        return -1;
    }
    if (progress < 0) {
        platform::Log::Error(std::string("[LevelLoader] the ") + kind + " level progress is " +
                             std::to_string(progress) + "; the first level is played");
        return 0;
    }
    if (progress <= count - 1) {
        return progress;
    }
    int from = replayFrom;
    const int to = count - 1; // the last entry is never replayed
    // The upper bound is exclusive, so from must be below to for anything to be drawn. With 6
    // entries both are 5, so from falls back to 0 and the draw covers 0 to 4. With a single entry
    // even that range is empty and index 0 is returned without a draw.
    if (from >= to) {
        platform::Log::Error(std::string("[LevelLoader] the ") + kind + " level table has " +
                             std::to_string(count) + " entries, too few to replay from entry " +
                             std::to_string(replayFrom + 1) +
                             " to the second-to-last; replaying from the first");
        from = 0;
        if (to <= from) {
            return 0;
        }
    }
    const int drawn = _random(from, to);
    // A source that breaks its range must not index past the table.
    return drawn >= from && drawn < to ? drawn : from;
}

int LevelLoader::GetNormalLevelIndexToLoad() const {
    return IndexToLoad(frame::Data::GameValues::CurrentLevel(),
                       static_cast<int>(_levelsMainConfig.NormalLevels.size()), kNormalReplayFrom, "normal");
}

int LevelLoader::GetBonusLevelIndexToLoad() const {
    return IndexToLoad(frame::Data::GameValues::CurrentBonusLevel(),
                       static_cast<int>(_levelsMainConfig.BonusLevels.size()), 0, "bonus");
}

int LevelLoader::GetChallengeLevelIndexToLoad() const {
    return IndexToLoad(frame::Data::GameValues::CurrentChallengeLevel(),
                       static_cast<int>(_levelsMainConfig.ChallengeLevels.size()), 0, "challenge");
}

// Only the objects go; the current config, data and index still describe the level that was
// destroyed.
void LevelLoader::DestroyLevel() {
    _baseLevel.ClearObjects();
}

bool LevelLoader::LoadNormalLevel() {
    return LoadFromFile(types::LevelType::Normal);
}

bool LevelLoader::LoadBonusLevel() {
    return LoadFromFile(types::LevelType::Bonus);
}

bool LevelLoader::LoadFromFile(types::LevelType type) {
    const bool normal = type == types::LevelType::Normal;
    // Clearing comes before the index is known, so a load that fails has already removed the
    // previous level's objects.
    _baseLevel.ClearObjects();
    const int index = normal ? GetNormalLevelIndexToLoad() : GetBonusLevelIndexToLoad();
    if (index < 0) {
        platform::Log::Error(std::string("[LevelLoader] the level table has no ") +
                             (normal ? "normal" : "bonus") + " levels; nothing is loaded");
        return false;
    }
    // Bound by reference because _levelConfig keeps an address inside this table after the call
    // returns; a copy would leave it dangling.
    const auto& table = normal ? _levelsMainConfig.NormalLevels : _levelsMainConfig.BonusLevels;
    _levelIndex = index;
    _levelConfig = &table[static_cast<std::size_t>(index)];
    auto level = LevelFile::LoadLevelData(_levelConfig->Id, _levelConfig->Type);
    // A level that cannot be built is passed over for the next one in the table that can, so Play
    // always starts something.
    for (std::size_t tried = 1; !level && tried < table.size(); ++tried) {
        // Wraps round the table and visits each other entry at most once: from index 3 of 5 the
        // order is 4, 0, 1, 2. The last entry can be reached this way although the replay draw
        // leaves it out.
        const int next = static_cast<int>((static_cast<std::size_t>(index) + tried) % table.size());
        const frame::LevelConfig& config = table[static_cast<std::size_t>(next)];
        platform::Log::Error("[LevelLoader] table entry " + std::to_string(_levelIndex) + " (level " +
                             std::to_string(_levelConfig->Id) + ") cannot be built; trying entry " +
                             std::to_string(next) + " (level " + std::to_string(config.Id) + ")");
        // Invoked before _levelConfig moves on, so subscribers get the failed entry first and the
        // candidate second. The candidate has not been read yet and may fail too.
        LevelSkipped().Invoke(*_levelConfig, config);
        _levelIndex = next;
        _levelConfig = &config;
        level = LevelFile::LoadLevelData(config.Id, config.Type);
    }
    if (!level) {
        // LevelFile named the file; the scene is left without a level and the flow stays where it is.
        platform::Log::Error("[LevelLoader] table entry " + std::to_string(index) + " (level " +
                             std::to_string(_levelConfig->Id) + ") is not built, nor any other");
        // The record is emptied except for id and type, so CurrentLevelData does not go on
        // describing the level played before.
        _levelsData = types::LevelData{};
        _levelsData.levelId = _levelConfig->Id;
        _levelsData.levelType = _levelConfig->Type;
        // ParseLevelsData is not reached on this path, so the old road has to be emptied
        // explicitly.
        _levelDataParser.ClearRoad();
        return false;
    }
    // Stored before the build, so the parser, the event and CurrentLevelData all work from the
    // same record.
    _levelsData = std::move(*level);
    const auto summary = _levelDataParser.ParseLevelsData(_levelsData);
    platform::Log::Info(
        "[LevelLoader] " + _levelsData.levelName + " (table entry " + std::to_string(index) +
        "): " + std::to_string(summary.roadPoints) + " road points, " + std::to_string(summary.obstacles) +
        " obstacles, " + std::to_string(summary.decorations) + " decorations, " +
        std::to_string(summary.pickUps) + " pick-ups, " + std::to_string(summary.actors) + " actors");
    // Fired once the scene is built, with the index of the entry that was really loaded; after a
    // skip it differs from the one first chosen.
    frame::Data::Hub::LevelLoaded.Fire(_levelIndex, _levelsData);
    return true;
}

bool LevelLoader::LoadChallengeLevel(std::string_view source) {
    // The player's input is detached before anything else changes, and this happens even when the
    // table turns out to have no challenge levels.
    if (auto* player = _playerProvider.Player()) {
        player->UnsubscribeFromInputEvents();
    }
    _baseLevel.ClearObjects();
    const int index = GetChallengeLevelIndexToLoad();
    if (index < 0) {
        platform::Log::Error("[LevelLoader] the level table has no challenge levels; nothing is loaded");
        return false;
    }
    const auto& config = _levelsMainConfig.ChallengeLevels[static_cast<std::size_t>(index)];
    _levelIndex = index;
    _levelConfig = &config;
    // There is no file to read, so only id, name and type are filled in; the road and object lists
    // keep their defaults and the level parser is not called.
    _levelsData = types::LevelData{};
    _levelsData.levelId = config.Id;
    _levelsData.levelName = config.LevelName;
    _levelsData.levelType = config.Type;
    _uiService.ShowScreen(types::EScreenType::InGameScreen);
    frame::Data::Hub::ChallengeLevel.Fire(index);
    if (auto* challenge = toolkit::UtilityPlugin::Singleton<IChallengeManager>::Instance()) {
        challenge->LoadChallengeLevel(config);
        // Stamped after LoadChallengeLevel returns, so the time spent in that call comes before
        // the recorded start.
        challenge->SetChallengeStartTime(platform::Time::TimeSinceStart());
    } else {
        platform::Log::Error("[LevelLoader] the scene has no challenge manager; " + config.LevelName +
                             " does not run");
    }
    frame::Data::Hub::ChallengeStartedAnalyticForGD.Fire(config.LevelName, std::string(source));
    frame::Data::Hub::ChallengeLevelStartedAnalytic.Fire(_levelsData);
    return true;
}

} // namespace stopgo::gameplay
