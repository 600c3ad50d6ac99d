#pragma once

#include "types/ObstacleType.h"

#include <array>
#include <string_view>

namespace stopgo::gameplay {

// The level templates in template-list order: a level file's template id is the index into its
// kind's array. The template lists in "DataLists/" are written from these arrays, and the factories
// of LevelTemplates are registered under these ids.
class LevelTemplateCatalog {
public:
    enum class PickUpKind { StaticCoin, MovingCoin };
    enum class ActorKind { Moving, Train, Static };

    struct Obstacle {
        std::string_view id;
        types::ObstacleType kind;
    };
    struct PickUp {
        std::string_view id;
        PickUpKind kind;
    };
    struct Actor {
        std::string_view id;
        ActorKind kind;
    };

    static constexpr std::array<Obstacle, 10> kObstacles{{
        {"Levels/Obstacles/SpinBar", types::ObstacleType::Type1},
        {"Levels/Obstacles/Windmill", types::ObstacleType::Type1},
        {"Levels/Obstacles/Jaws", types::ObstacleType::Type2},
        {"Levels/Obstacles/Crusher", types::ObstacleType::Type2},
        {"Levels/Obstacles/SwingDoor", types::ObstacleType::Type3},
        {"Levels/Obstacles/Barrier", types::ObstacleType::Type3},
        {"Levels/Obstacles/WaveBlocks", types::ObstacleType::Type4},
        {"Levels/Obstacles/WaveSteps", types::ObstacleType::Type4},
        {"Levels/Obstacles/Spinner", types::ObstacleType::Type5},
        {"Levels/Obstacles/Sweeper", types::ObstacleType::Type5},
    }};
    static constexpr std::array<std::string_view, 8> kDecorations{
        "Levels/Objects/Tree",  "Levels/Objects/Pine",     "Levels/Objects/Rock",  "Levels/Objects/Bush",
        "Levels/Objects/House", "Levels/Objects/LampPost", "Levels/Objects/Fence", "Levels/Objects/Flowers",
    };
    static constexpr std::array<PickUp, 2> kPickUps{{
        {"Levels/PickUp/Coin", PickUpKind::StaticCoin},
        {"Levels/PickUp/MovingCoin", PickUpKind::MovingCoin},
    }};
    static constexpr std::array<Actor, 4> kActors{{
        {"Levels/Interactables/Walker", ActorKind::Moving},
        {"Levels/Interactables/Train", ActorKind::Train},
        {"Levels/Interactables/Spectator", ActorKind::Static},
        {"Levels/Interactables/Car", ActorKind::Moving},
    }};

    // The finish set-up's templates, which the level table names.
    static constexpr std::string_view kFirework = "Gameplay/Firework";
    static constexpr std::string_view kSuitcase = "Gameplay/Suitcase";
    static constexpr std::string_view kFinishLine = "Gameplay/FinishLine";
    static constexpr std::array<std::string_view, 3> kAttractions{
        "Gameplay/Attractions/FerrisWheel", "Gameplay/Attractions/Carousel", "Gameplay/Attractions/Balloon"};

    // The names of the four template list assets (their names pick their kind).
    static constexpr std::string_view kObstaclesListName = "ObstaclesDataList";
    static constexpr std::string_view kObjectsListName = "ObjectsDataList";
    static constexpr std::string_view kPickUpListName = "PickUpDataList";
    static constexpr std::string_view kInteractablesListName = "InteractablesDataList";
};

} // namespace stopgo::gameplay
