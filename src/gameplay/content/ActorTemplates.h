#pragma once

namespace stopgo::gameplay {

// The actors beside the road: walkers, cars and trains started by a trigger, and spectators.
class ActorTemplates {
public:
    static void RegisterAll();
};

} // namespace stopgo::gameplay
