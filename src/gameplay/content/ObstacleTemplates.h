#pragma once

namespace stopgo::gameplay {

// The obstacles the level files place: each with its behaviour kind, its moving pivots and its hazard
// parts (drawn, with a trigger that leads the character's contact to the obstacle).
class ObstacleTemplates {
public:
    static void RegisterAll();
};

} // namespace stopgo::gameplay
