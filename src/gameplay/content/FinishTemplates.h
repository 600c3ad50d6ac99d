#pragma once

namespace stopgo::gameplay {

// The finish set-up the level table names: the finish line, the suitcase, the fireworks and the
// attractions beyond the end of the road.
class FinishTemplates {
public:
    static void RegisterAll();
};

} // namespace stopgo::gameplay
