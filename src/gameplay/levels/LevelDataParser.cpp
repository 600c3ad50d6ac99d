/*
 * Builds a level in the scene from its parsed data. ParseLevelsData empties the road, resolves the
 * template lists, sets the plane and the road points, then places obstacles, decorations, pick-ups
 * and actors through Place, and at the end refreshes the spline and the road mesh. A bad record is
 * logged and counted in the summary and the build goes on; only a missing road stops it. Objects
 * of an earlier build are not removed here: that is the work of BaseLevel::ClearObjects.
 */
#include "gameplay/levels/LevelDataParser.h"

#include "gameplay/actors/InteractableObject.h"
#include "gameplay/levels/BaseLevel.h"
#include "gameplay/levels/LevelDataLists.h"
#include "gameplay/levels/LevelInteractables.h"
#include "gameplay/levels/LevelPickUps.h"
#include "gameplay/levels/LevelPicker.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/pickups/PickupObject.h"
#include "gameplay/road/RoadMeshGenerator.h"
#include "gameplay/road/RoadPoints.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/spline/SplineComputer.h"

namespace stopgo::gameplay {

namespace {
const char* ListName(DataListKind kind) {
    switch (kind) {
    case DataListKind::Obstacles:
        return "obstacle";
    case DataListKind::Objects:
        return "decoration";
    case DataListKind::PickUp:
        return "pick-up";
    case DataListKind::Interactables:
        return "actor";
    default:
        return "unknown";
    }
}

// Names a record as the level file would, for example "obstacles[3]" for the fourth obstacle.
std::string RecordName(const char* field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

// The object stays in the level, so its record counts both as built and as a problem.
void ReportParams(const std::string& source, const char* field, std::size_t index, const std::string& problem,
                  LevelBuildSummary& summary) {
    platform::Log::Error("[LevelDataParser] " + source + ": " + RecordName(field, index) +
                         " has a malformed parameter text (" + problem + "); the values before it are kept");
    ++summary.problems;
}
} // namespace

// The parts are looked up again through Get at each use, and each use allows for a part that is
// not there.
void LevelDataParser::SetSceneParts(const SceneParts& parts) {
    _roadPointsRoot = parts.roadPointsRoot;
    _generator = parts.generator;
    _plane = parts.plane;
    _objectsRoot = parts.objectsRoot;
    _levelPicker = parts.levelPicker;
    _baseLevel = parts.baseLevel;
}

void LevelDataParser::InitDataLists() {
    LevelDataLists::Init();
}

// The points go first, so that the generator is refreshed with the road already empty.
void LevelDataParser::ClearRoad() {
    if (auto* road = _roadPointsRoot.Get()) {
        road->ClearPoints();
    }
    if (auto* generator = _generator.Get()) {
        generator->Refresh(true);
    }
}

// Turns one record into a scene object, or returns null after logging and counting one problem.
// The id is an index into the list of the kind: with 12 templates, 0 to 11 are valid and 12 is
// reported. Callers count the object themselves when the result is not null.
platform::GameObject* LevelDataParser::Place(DataListKind kind, const types::LevelObjectData& record,
                                             const char* field, std::size_t index, const std::string& source,
                                             LevelBuildSummary& summary) {
    const std::string* templateId = LevelDataLists::TemplateAt(kind, record.id);
    if (templateId == nullptr) {
        platform::Log::Error("[LevelDataParser] " + source + ": " + RecordName(field, index) + ".id " +
                             std::to_string(record.id) + " is outside the " + ListName(kind) + " list (" +
                             std::to_string(LevelDataLists::List(kind).size()) +
                             " templates); it is skipped");
        ++summary.problems;
        return nullptr;
    }
    // Without a scene the template is instantiated with no injection scope.
    auto* scene = GetGameObject().GetScene();
    auto* object = platform::Templates::Instantiate(*templateId, _objectsRoot.Get(),
                                                    scene != nullptr ? scene->InjectionScope() : nullptr);
    if (object == nullptr) {
        platform::Log::Error("[LevelDataParser] " + source + ": " + RecordName(field, index) +
                             " names template '" + *templateId + "', which is not registered; it is skipped");
        ++summary.problems;
        return nullptr;
    }
    auto& transform = object->GetTransform();
    transform.SetPosition(record.position);
    transform.SetEulerAngles(record.rotation);
    transform.SetLocalScale(record.scale);
    object->SetActive(record.isActive);
    // Only objects handed to the base level are destroyed by its ClearObjects; without one they
    // are placed but not tracked.
    if (auto* baseLevel = _baseLevel.Get()) {
        baseLevel->AddObject(*object);
    }
    return object;
}

// For ten obstacle records, one with an id outside the list and one with a malformed parameter
// text, the summary holds 9 obstacles and 2 problems.
LevelBuildSummary LevelDataParser::ParseLevelsData(const types::LevelData& level,
                                                   std::string_view sourceName) {
    // The source name serves the log messages alone; the level's own name stands in when none is
    // given.
    const std::string source = sourceName.empty() ? level.levelName : std::string(sourceName);
    LevelBuildSummary summary;
    auto* road = _roadPointsRoot.Get();
    if (road == nullptr) {
        platform::Log::Error("[LevelDataParser] " + source +
                             ": the scene has no road; the level is not built");
        ++summary.problems;
        return summary;
    }
    road->ClearPoints();
    // Place looks ids up in these lists, so they must be resolved before the first record.
    InitDataLists();

    if (auto* plane = _plane.Get()) {
        plane->SetActive(!level.planeDisabled);
        plane->GetTransform().SetPosition(level.planePos);
        plane->GetTransform().SetEulerAngles(level.planeRotation);
        plane->GetTransform().SetLocalScale(level.planeScale);
    }
    auto* generator = _generator.Get();
    // Both ends are needed to set a range; if either is missing, the generator is not told of one.
    if (generator != nullptr && level.dottedExtrusionRangeFrom.HasValue() &&
        level.dottedExtrusionRangeTo.HasValue()) {
        generator->SetDottedRange(level.dottedExtrusionRangeFrom.Value(),
                                  level.dottedExtrusionRangeTo.Value());
    }

    for (const auto& record : level.roadPoints) {
        platform::SplinePoint point;
        point.position = record.position;
        point.autoHandles = record.autoHandles;
        point.type = record.controlPointType;
        point.handleIn = record.handleIn;
        point.handleOut = record.handleOut;
        // A record without a distance leaves the spline point's own default in place.
        if (record.autoHandleDistance.HasValue()) {
            point.autoHandleDistance = record.autoHandleDistance.Value();
        }
        road->AddPoint(point);
    }
    summary.roadPoints = level.roadPoints.size();
    // Too few points are reported as a single problem, and the build continues with those there
    // are.
    if (summary.roadPoints < RoadPoints::kMinimumPoints) {
        platform::Log::Error(
            "[LevelDataParser] " + source + ": roadPoints holds " + std::to_string(summary.roadPoints) +
            " control points; Start, Finish and Attraction need " +
            std::to_string(RoadPoints::kMinimumPoints) + ", so only the roles that fit are given");
        ++summary.problems;
    }
    // Runs once all points are in.
    road->UpdatePoints();

    for (std::size_t i = 0; i < level.obstacles.size(); ++i) {
        const auto& record = level.obstacles[i];
        auto* object = Place(DataListKind::Obstacles, record, "obstacles", i, source, summary);
        if (object == nullptr) {
            continue;
        }
        ++summary.obstacles;
        // A template without this component is still placed and counted; it just takes no
        // parameters.
        if (auto* obstacle = object->GetComponent<ObstacleGeneric>()) {
            std::string problem;
            // An absent parameter text is passed as an empty one, so SetParams runs for each
            // obstacle that has the component.
            if (!obstacle->SetParams(record.obstacleParams.value_or(std::string()), &problem)) {
                ReportParams(source, "obstacles", i, problem, summary);
            }
        }
    }
    // Decorations carry no parameters and enter no registry, so placing them is all there is to
    // do.
    for (std::size_t i = 0; i < level.objects.size(); ++i) {
        if (Place(DataListKind::Objects, level.objects[i], "objects", i, source, summary) != nullptr) {
            ++summary.decorations;
        }
    }
    for (std::size_t i = 0; i < level.pickUpObjects.size(); ++i) {
        const auto& record = level.pickUpObjects[i];
        auto* object = Place(DataListKind::PickUp, record, "pickUpObjects", i, source, summary);
        if (object == nullptr) {
            continue;
        }
        ++summary.pickUps;
        if (auto* pickUp = object->GetComponent<PickupObject>()) {
            std::string problem;
            if (!pickUp->SetParams(record.objectParams.value_or(std::string()), &problem)) {
                ReportParams(source, "pickUpObjects", i, problem, summary);
            }
            // The pick-up is registered even after a malformed text, with whatever values were
            // taken before the error.
            LevelPickUps::Add(*pickUp);
        }
    }
    // Actors follow the same steps as pick-ups but go to their own registry.
    for (std::size_t i = 0; i < level.interactableObjects.size(); ++i) {
        const auto& record = level.interactableObjects[i];
        auto* object = Place(DataListKind::Interactables, record, "interactableObjects", i, source, summary);
        if (object == nullptr) {
            continue;
        }
        ++summary.actors;
        if (auto* actor = object->GetComponent<InteractableObject>()) {
            std::string problem;
            if (!actor->SetParams(record.objectParams.value_or(std::string()), &problem)) {
                ReportParams(source, "interactableObjects", i, problem, summary);
            }
            LevelInteractables::Add(*actor);
        }
    }

    if (auto* picker = _levelPicker.Get()) {
        picker->Set(level.levelId, level.levelType);
    }
    // The spline is refreshed before the generator, and both only after the last point was added.
    road->Spline().Refresh();
    if (generator != nullptr) {
        generator->Refresh(false);
    }
    return summary;
}

} // namespace stopgo::gameplay
