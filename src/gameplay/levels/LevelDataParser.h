#pragma once

#include "gameplay/levels/DataListKind.h"
#include "gameplay/levels/LevelBuildSummary.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "types/LevelData.h"
#include "types/LevelObjectData.h"

#include <string>
#include <string_view>

namespace stopgo::gameplay {

class BaseLevel;
class LevelPicker;
class RoadMeshGenerator;
class RoadPoints;

// Builds a level record in the scene: the road (spline, roles, mesh with its dotted line), the
// ground plane and every obstacle, decoration, pick-up and actor from the template lists.
//
// Bad content follows one rule: an error line naming the level and the record, the record is
// skipped (or, for a malformed parameter text, built with the values read before the bad one), and
// the build goes on. A road of fewer than five points is built with the roles that fit on it.
class LevelDataParser final : public platform::Component {
public:
    struct SceneParts {
        RoadPoints* roadPointsRoot = nullptr;
        RoadMeshGenerator* generator = nullptr; // with the dotted line's extrusion range
        platform::GameObject* plane = nullptr;
        platform::Transform* objectsRoot = nullptr;
        LevelPicker* levelPicker = nullptr;
        BaseLevel* baseLevel = nullptr;
    };

    void SetSceneParts(const SceneParts& parts);

    // Builds the record; `source` (the level's name when empty) names it in error lines.
    LevelBuildSummary ParseLevelsData(const types::LevelData& level, std::string_view source = {});

    // An empty road (spline and meshes), as a level that could not be read leaves the scene.
    void ClearRoad();

    // Resolves the template lists once per run (nothing when the obstacle list is known).
    static void InitDataLists();

private:
    // The record's template placed under the objects root; null (logged) when it cannot be made.
    platform::GameObject* Place(DataListKind kind, const types::LevelObjectData& record, const char* field,
                                std::size_t index, const std::string& source, LevelBuildSummary& summary);

    platform::Ref<RoadPoints> _roadPointsRoot;
    platform::Ref<RoadMeshGenerator> _generator;
    platform::Ref<platform::GameObject> _plane;
    platform::Ref<platform::Transform> _objectsRoot;
    platform::Ref<LevelPicker> _levelPicker;
    platform::Ref<BaseLevel> _baseLevel;
};

} // namespace stopgo::gameplay
