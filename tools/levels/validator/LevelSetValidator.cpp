/*
 * Runs the game's own loaders and level builder over an asset folder and turns whatever goes wrong
 * into failure lines. Run works in stages that depend on each other: templates are registered, the
 * template lists are checked and resolved, then each level file is read, checked, built in one
 * shared scene and cleared again. Numbers gathered from the levels feed the later checks on growth
 * and obstacle kinds, and the level tables are compared with the files last. Error lines logged by
 * game code are caught by a log sink and charged to the step that was running. A failure doesn't
 * stop the run, so one pass reports them all.
 */
#include "LevelSetValidator.h"

#include "ParameterTextCheck.h"

#include "gameplay/content/LevelTemplates.h"
#include "gameplay/levels/BaseLevel.h"
#include "gameplay/levels/DataList.h"
#include "gameplay/levels/LevelDataLists.h"
#include "gameplay/levels/LevelDataParser.h"
#include "gameplay/levels/LevelDataReader.h"
#include "gameplay/levels/LevelFile.h"
#include "gameplay/levels/LevelSceneObjects.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/road/RoadPoints.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/spline/SplineComputer.h"

#include <array>
#include <map>
#include <set>

namespace stopgo::tools::levels {

namespace {
using gameplay::DataListKind;

// Road keys use this text too, so two coordinates count as equal when they print the same.
std::string Number(float value) {
    return platform::NumberText::FormatFloat(value);
}

// What one normal level adds to its block of five. Entries are pushed in file order, and the
// growth check relies on that order.
struct LevelStats {
    std::string name;
    float roadLength = 0.f;
    std::size_t obstacles = 0;
};

// The road as a text of its point positions, to find two levels with the same road.
std::string RoadKey(const types::LevelData& level) {
    // The separators keep neighbouring numbers apart: without them 1,12 and 11,2 would both read
    // 112. Only positions enter the key, so roads that differ in other point data still match.
    std::string key;
    for (const auto& point : level.roadPoints) {
        key +=
            Number(point.position.x) + "," + Number(point.position.y) + "," + Number(point.position.z) + ";";
    }
    return key;
}
} // namespace

// Both _failures and _lines only grow, and the result is simply whether _failures is empty at the
// end.
bool LevelSetValidator::Run() {
    // The root has to be set before the first load below, since the lists and level files are read
    // through it.
    platform::Resources::SetRoot(_assetsRoot);
    std::vector<std::string> logged;
    platform::Log::SetEnabled(true);
    // The sink holds a reference to the local logged, so it must be taken off before this function
    // returns.
    platform::Log::SetSink([&logged](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) {
            logged.emplace_back(line);
        }
    });
    // Error lines logged by the game's code during a step become failures of that step.
    const auto takeLogged = [&](const std::string& what) {
        for (auto& line : logged) {
            Fail(what + ": " + line);
        }
        // Emptied after each step, or the next step would be blamed for the same lines again.
        logged.clear();
    };

    // Both Has and Instantiate below look templates up by id, so registration comes first.
    gameplay::LevelTemplates::RegisterAll();

    // Template lists.
    const auto lists = gameplay::DataList::LoadAll();
    takeLogged("DataLists");
    std::set<DataListKind> kinds;
    for (const auto& list : lists) {
        const DataListKind kind = gameplay::DataList::KindOf(list.name);
        if (kind == DataListKind::None) {
            Fail("DataLists/" + list.name + ": the name picks no template list kind");
            continue;
        }
        // A set, because more than one list may serve the same kind; the check below only asks
        // whether a kind is served at all.
        kinds.insert(kind);
        for (std::size_t i = 0; i < list.Objects.size(); ++i) {
            if (!platform::Templates::Has(list.Objects[i])) {
                Fail("DataLists/" + list.name + ": entry " + std::to_string(i) + " '" + list.Objects[i] +
                     "' is not a registered template");
            }
        }
    }
    for (DataListKind kind : {DataListKind::Obstacles, DataListKind::Objects, DataListKind::PickUp,
                              DataListKind::Interactables}) {
        if (!kinds.contains(kind)) {
            Fail("DataLists: no list serves kind " + std::to_string(static_cast<int>(kind)));
        }
    }
    // From here on List and TemplateAt can answer by kind. ParameterTextCheck depends on this as
    // well.
    gameplay::LevelDataLists::Resolve(lists);

    // The obstacle kind of each obstacle template, read from the template itself.
    std::vector<int> obstacleKinds;
    for (const auto& id : gameplay::LevelDataLists::List(DataListKind::Obstacles)) {
        // -1 stands for a template whose kind could not be read; the counting further down skips
        // it.
        int kind = -1;
        if (auto* object = platform::Templates::Instantiate(id)) {
            if (auto* obstacle = object->GetComponent<gameplay::ObstacleGeneric>()) {
                kind = static_cast<int>(obstacle->ObstacleKind());
            } else {
                Fail("DataLists: obstacle template '" + id + "' has no obstacle behaviour");
            }
            platform::SceneManager::DestroyImmediate(object);
        }
        // Pushed even when the template failed, so that the index here stays equal to the obstacle
        // id used in level records.
        obstacleKinds.push_back(kind);
    }
    takeLogged("templates");

    // Every level file: read, structure, build.
    gameplay::LevelFile::Initialize();
    // One scene serves all levels, which is why each pass of the loop has to clear it.
    auto scene = gameplay::LevelSceneObjects::Create();
    std::vector<LevelStats> normalStats;
    // Indexed by the numeric obstacle kind, 0 to 4, which the report prints as Type1 to Type5.
    std::array<int, 5> levelsPerKind{};
    // Maps a road key to the first level that has it. It is shared by normal and bonus levels, so
    // a bonus road equal to a normal one is found too.
    std::map<std::string, std::string> roads;
    std::size_t levelCount = 0;
    for (const auto type : {types::LevelType::Normal, types::LevelType::Bonus}) {
        const auto& storage = type == types::LevelType::Normal ? gameplay::LevelFile::NormalLevels()
                                                               : gameplay::LevelFile::BonusLevels();
        if (storage.Count() == 0) {
            Fail(storage.FolderPath() + ": no level files");
        }
        for (std::size_t i = 0; i < storage.Count(); ++i) {
            const auto& file = storage[i];
            const std::string source = storage.FolderPath() + file.name;
            ++levelCount;
            const auto level = gameplay::LevelDataReader::Read(file.text, source);
            // Taken before the null test, so that the reader's reasons are kept even for a file
            // that is then skipped.
            takeLogged(source);
            if (!level) {
                continue;
            }
            if (level->levelName != file.name) {
                Fail(source + ": levelName is '" + level->levelName + "'");
            }
            if (level->levelType != type) {
                Fail(source + ": levelType " + std::to_string(static_cast<int>(level->levelType)) +
                     " in the wrong folder");
            }
            // Ids start at 1 and follow the storage order: the file at index 0 must carry levelId
            // 1.
            if (level->levelId != static_cast<int>(i) + 1) {
                Fail(source + ": levelId " + std::to_string(level->levelId) + " at position " +
                     std::to_string(i + 1));
            }
            if (level->roadPoints.size() < kMinimumRoadPoints) {
                Fail(source + ": the road has " + std::to_string(level->roadPoints.size()) +
                     " points (at least " + std::to_string(kMinimumRoadPoints) + ")");
            }
            const auto key = RoadKey(*level);
            // emplace leaves an existing entry alone, so a third level with the same road is also
            // reported against the first one.
            if (auto [it, added] = roads.emplace(key, source); !added) {
                Fail(source + ": the same road as " + it->second);
            }

            for (auto& finding : ParameterTextCheck::Check(*level, source)) {
                Fail(std::move(finding));
            }
            takeLogged(source);

            // Builds the level into the shared scene. Problems are reported twice over on purpose
            // of detail: the logged lines first, then the count of records that failed.
            const auto summary = scene.parser->ParseLevelsData(*level, source);
            takeLogged(source);
            if (summary.problems > 0) {
                Fail(source + ": " + std::to_string(summary.problems) + " records could not be built");
            }
            // A set, so a level counts once per kind. Obstacles of kinds 2, 2 and 4 raise the
            // counters of 2 and 4 by one each.
            std::set<int> kindsHere;
            for (const auto& obstacle : level->obstacles) {
                // The sign is tested before the cast, since a negative id would turn into a huge
                // index. Ids outside the list add nothing here.
                if (obstacle.id >= 0 && static_cast<std::size_t>(obstacle.id) < obstacleKinds.size()) {
                    kindsHere.insert(obstacleKinds[static_cast<std::size_t>(obstacle.id)]);
                }
            }
            for (int kind : kindsHere) {
                if (kind >= 0 && kind < static_cast<int>(levelsPerKind.size())) {
                    ++levelsPerKind[static_cast<std::size_t>(kind)];
                }
            }
            if (type == types::LevelType::Normal) {
                // The length comes from the scene's spline, so it must be read while this level is
                // the one built there.
                normalStats.push_back(
                    {source, scene.road->Spline().GetSpline().CalculateLength(), level->obstacles.size()});
            }
            // Removes this level's objects and ends the frame, so the next level doesn't start
            // among them.
            scene.baseLevel->ClearObjects();
            platform::SceneManager::EndOfFrame();
        }
    }

    // Difficulty grows from one block of five normal levels to the next.
    float previousLength = 0.f;
    std::size_t previousObstacles = 0;
    for (std::size_t start = 0; start < normalStats.size(); start += 5) {
        float length = 0.f;
        std::size_t obstacles = 0;
        // Cuts the last block at the end of the list: 12 levels give 1-5, 6-10 and 11-12.
        const std::size_t end = std::min(start + 5, normalStats.size());
        for (std::size_t i = start; i < end; ++i) {
            length += normalStats[i].roadLength;
            obstacles += normalStats[i].obstacles;
        }
        const std::string block = "levels " + std::to_string(start + 1) + "-" + std::to_string(end);
        _lines.push_back("block " + block + ": road length " + Number(length) + ", " +
                         std::to_string(obstacles) + " obstacles");
        // A last, shorter block is compared by its average.
        const float share = static_cast<float>(end - start) / 5.f;
        // With 2 levels in the last block the share is 0.4, so after a block of length 1000 it
        // needs at least 400. An equal value passes, and the first block has nothing to be
        // compared with.
        if (start > 0 && length < previousLength * share) {
            Fail(block + ": the road length falls (" + Number(length) + " after " + Number(previousLength) +
                 ")");
        }
        if (start > 0 && static_cast<float>(obstacles) < static_cast<float>(previousObstacles) * share) {
            Fail(block + ": the obstacle count falls (" + std::to_string(obstacles) + " after " +
                 std::to_string(previousObstacles) + ")");
        }
        // The stored block always has five levels, because only the last one can be shorter and
        // nothing follows it. That is why share can divide by a fixed 5.
        previousLength = length;
        previousObstacles = obstacles;
    }
    for (std::size_t kind = 0; kind < levelsPerKind.size(); ++kind) {
        _lines.push_back("obstacle kind Type" + std::to_string(kind + 1) + ": in " +
                         std::to_string(levelsPerKind[kind]) + " levels");
        // A kind that no level uses still has its slot at 0, so it is reported here rather than
        // passed over.
        if (levelsPerKind[kind] < kMinimumLevelsPerKind) {
            Fail("obstacle kind Type" + std::to_string(kind + 1) + " appears in " +
                 std::to_string(levelsPerKind[kind]) + " levels (at least " +
                 std::to_string(kMinimumLevelsPerKind) + ")");
        }
    }

    // The level tables name existing files and templates.
    const auto checkTemplate = [&](const std::string& where, const std::string& id) {
        if (!platform::Templates::Has(id)) {
            Fail(where + " names template '" + id + "', which is not registered");
        }
    };
    for (const auto& [name, table] : _tables) {
        // Checks one list of a table against its level folder. The entry count must equal the file
        // count, and each Id is a position counted from 1: with 3 files, 1 to 3 pass while 0 and 4
        // fail.
        const auto checkList = [&](const std::vector<frame::LevelConfig>& entries, types::LevelType type,
                                   std::size_t files, const char* listName) {
            if (entries.size() != files) {
                Fail(name + ": " + listName + " has " + std::to_string(entries.size()) + " entries for " +
                     std::to_string(files) + " files");
            }
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const auto& entry = entries[i];
                const std::string where = name + " " + listName + "[" + std::to_string(i) + "]";
                if (entry.Id < 1 || static_cast<std::size_t>(entry.Id) > files) {
                    Fail(where + ": Id " + std::to_string(entry.Id) + " names no file");
                }
                if (entry.Type != type) {
                    Fail(where + ": Type " + std::to_string(static_cast<int>(entry.Type)));
                }
                checkTemplate(where + " FireworkParameters", entry.FireworkParameters.Object);
                checkTemplate(where + " SuitcaseParameters", entry.SuitcaseParameters.Object);
                checkTemplate(where + " FinishLineParameters", entry.FinishLineParameters.Object);
                // The attraction template matters only when Use is set, so an entry with it off
                // may leave the id unregistered.
                if (entry.AttractionParameters.Use) {
                    checkTemplate(where + " AttractionParameters", entry.AttractionParameters.AssetObject);
                }
            }
        };
        checkList(table.NormalLevels, types::LevelType::Normal, gameplay::LevelFile::NormalLevels().Count(),
                  "_normalLevels");
        checkList(table.BonusLevels, types::LevelType::Bonus, gameplay::LevelFile::BonusLevels().Count(),
                  "_bonusLevels");
    }

    platform::SceneManager::Clear();
    // An empty sink replaces the one that refers to logged, which is about to go out of scope.
    platform::Log::SetSink({});
    // Written last so that the failure count covers every check above.
    _lines.push_back(std::to_string(levelCount) + " level files, " + std::to_string(_tables.size()) +
                     " level tables, " + std::to_string(_failures.size()) + " failures");
    return _failures.empty();
}

} // namespace stopgo::tools::levels
